/*
 * Opens the window, turns SDL's events into the game's, and draws its lists through SDL's
 * renderer. The game's y grows upwards and SDL's downwards, so positions are flipped on the way in
 * and out. Present walks the batches and asks Uploaded for each texture: painted ones receive
 * their new patches, while packaged pages are read when first needed or when needed larger.
 * RoomFor and Read hold those pages to `pageBudget`, using the frame numbers that Present notes
 * before it draws.
 */
#include "engine/device/sdl/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/graphics/PngRows.h"
#include "engine/input/Input.h"

namespace Ovlo {

namespace {

using Type = InputEvent::Type;

// The part of the usable desktop's height that the window may take.
constexpr float DESKTOP_SHARE = 0.92f;
// Gives ShrinkFor its lower bound for the zoom: a window 667 high has 0.5.
constexpr float REFERENCE_HEIGHT = 1334;
/// A picture may be shown this much larger than its pixels before it looks soft.
constexpr float TOLERATED_ZOOM = 1.1f;
/// Pixels in a band of a page on its way to the display, before it shrinks.
constexpr int BAND_PIXELS = 1 << 16;

// A key that is not listed gives no key event; typed characters arrive as text instead.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_LCTRL, Key::LeftControl},   {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
};

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error("cannot open a window: " + std::string(reason));
}

// Ctrl+V is caught before the table and becomes a text event with the clipboard's content, or an
// empty one if SDL returns none. SDL allocates that text, so SDL_free must release it.
std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        return InputEvent{.type = Type::Text, .text = text ? text.get() : ""};
    }
    const auto found =
        std::ranges::find(KEYS, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (found == std::end(KEYS)) {
        return std::nullopt;
    }
    return InputEvent{.type = isDown ? Type::KeyDown : Type::KeyUp, .key = found->second};
}

// Gives nothing for events that the game does not take. Pointer positions are flipped: in a window
// 800 high, SDL's y of 100 becomes 700. The wheel's pair is a distance scrolled, not a position,
// and is passed on as it is.
std::optional<InputEvent> Translate(const SDL_Event& event, float height) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return InputEvent{Type::PointerMove, {event.motion.x, height - float(event.motion.y)}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return InputEvent{event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                          {event.button.x, height - float(event.button.y)}};
    case SDL_MOUSEWHEEL:
        return InputEvent{Type::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.type = Type::Text, .text = event.text.text};
    // Text that the input method is still composing; the finished text comes as SDL_TEXTINPUT.
    case SDL_TEXTEDITING:
        return InputEvent{.type = Type::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            return InputEvent{Type::Pause};
        }
        // A minimised window may come back maximised, so both count as a return. Maximising a
        // visible window also gives Resume, which therefore need not follow a Pause.
        if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            return InputEvent{Type::Resume};
        }
        return std::nullopt;
    case SDL_QUIT:
        return InputEvent{Type::Quit};
    default:
        return std::nullopt;
    }
}

Bitmap::Shrink Larger(Bitmap::Shrink a, Bitmap::Shrink b) {
    return a.IsSmallerThan(b) ? b : a;
}

// SDL wants the upper edge, which is `max.y` here: with a height of 800, a rectangle from y 200 to
// 300 starts at 500 and stays 100 high.
SDL_Rect FromTopLeft(const Rect& rect, float height) {
    return {int(rect.min.x), int(height - rect.max.y), int(rect.Size().x), int(rect.Size().y)};
}

}  // namespace

SdlDisplay::SdlDisplay(const std::string& title, Vec2 wantedSize, bool fitsDesktop,
                       std::size_t pageBudget)
    : size(wantedSize), pageBudget(pageBudget) {
    // Hints come first, since SDL reads them later: the driver at SDL_Init, the filter when a
    // texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // SDL_VIDEODRIVER names a driver outright, so with it set the missing desktop variables do not
    // matter.
    const bool hasDesktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if ((!hasDesktop && !SDL_getenv("SDL_VIDEODRIVER")) || SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display");
    }
    if (SDL_Rect desktop; fitsDesktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Only the height is fitted, and the window is never enlarged: 750 x 1334 on 1000 usable
        // rows gives 920 / 1334, so 517 x 920.
        const float shrink = std::min(1.f, float(desktop.h) * DESKTOP_SHARE / size.y);
        size = {std::floor(size.x * shrink), std::round(size.y * shrink)};
    }
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  int(size.x), int(size.y), SDL_WINDOW_OPENGL));
    // Without OpenGL a plain window may still open, and SDL can draw into it by other means.
    if (!window) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      int(size.x), int(size.y), 0));
    }
    if (window) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    if (!renderer) {
        Fail(SDL_GetError());
    }
    SDL_RenderSetLogicalSize(renderer.get(), int(size.x), int(size.y));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // Text input stays off until SetTextInputArea asks for it.
    SDL_StopTextInput();
}

// The members go in reverse order: the textures, the renderer, the window, and then SDL itself.
SdlDisplay::~SdlDisplay() = default;

SdlDisplay::Video::~Video() {
    SDL_Quit();
}

void SdlDisplay::Destroy::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDisplay::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDisplay::Poll(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> translated = Translate(event, size.y)) {
            input.Push(std::move(*translated));
        }
    }
}

void SdlDisplay::WaitForInput(double seconds) {
    // The null leaves the event in the queue for Poll. Fractions of a millisecond are cut off, so
    // a wait shorter than one returns at once.
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

void SdlDisplay::Present(const DrawList& list) {
    // Entries are keyed by weak pointers: once a texture is gone, its upload goes here and stops
    // counting against the budget.
    std::erase_if(uploads, [](const auto& upload) { return upload.first.expired(); });
    ++frame;
    // Marks the whole frame's pages before any is read. Otherwise RoomFor, making room for an
    // early batch, could throw out a page that a later one needs.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture && batch.texture->IsPackaged()) {
            uploads[batch.texture->weak_from_this()].shownIn = frame;
        }
    }
    // The list is const, so the flip is done on a copy.
    flipped = list.Vertices();
    for (DrawList::Vertex& vertex : flipped) {
        vertex.position.y = size.y - vertex.position.y;
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = FromTopLeft(batch.clip, size.y);
        SDL_Texture* const texture = Uploaded(batch);
        // A batch without a texture is plain colour and is drawn. One whose texture has no upload
        // must be skipped, or it would show as a solid block.
        if (batch.texture && !texture) {
            continue;
        }
        SDL_RenderSetClipRect(renderer.get(), &clip);
        constexpr int STRIDE = sizeof(DrawList::Vertex);
        // Position, colour and uv lie interleaved in one array, hence the shared stride. Indices
        // count from the start of the whole array, so each batch passes all vertices and only its
        // own run of indices.
        SDL_RenderGeometryRaw(renderer.get(), texture, &flipped[0].position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&flipped[0].color), STRIDE,
                              &flipped[0].uv.x, STRIDE, int(flipped.size()),
                              &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(renderer.get());
}

// A picture with far more pixels than are shown would shimmer, and waste memory: its page shrinks,
// until something shows it larger.
Bitmap::Shrink SdlDisplay::ShrinkFor(const DrawList::Batch& batch) const {
    // At a window height of 1334 and a zoom of 1, this is 1 / 1.1, about 0.91: slightly fewer
    // pixels than shown will do.
    const float needed = std::max(batch.zoom, size.y / REFERENCE_HEIGHT) / TOLERATED_ZOOM;
    return Bitmap::Shrink::Keeping(batch.texture->Density(), needed);
}

SDL_Texture* SdlDisplay::Uploaded(const DrawList::Batch& batch) {
    Texture* const texture = batch.texture;
    if (!texture) {
        return nullptr;
    }
    // The reference is to the map's own entry, so what Paint or Read puts there lasts into later
    // frames.
    Upload& upload = uploads[texture->weak_from_this()];
    if (!texture->IsPackaged()) {
        Paint(upload, *texture);
    } else if (const Bitmap::Shrink wanted = ShrinkFor(batch);
               !upload.enough || upload.enough->IsSmallerThan(wanted)) {
        Read(upload, *texture, wanted);
    }
    return upload.texture.get();
}

// Paint records no bytes, so painted textures add nothing to the sum.
std::size_t SdlDisplay::PageBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : uploads) {
        bytes += upload.bytes;
    }
    return bytes;
}

// Past the budget a page is kept smaller, down to a quarter, or not drawn at all: a host's pages
// cannot take the game's memory, however many of them it shows.
void SdlDisplay::Read(Upload& upload, Texture& texture, Bitmap::Shrink wanted) {
    // Lets go of the old texture first, so that a page read again at a larger size is not counted
    // twice. `enough` is set before the early returns, which makes a refusal stick.
    upload = {};
    upload.enough = wanted;
    upload.shownIn = frame;
    std::size_t left = pageBudget - std::min(pageBudget, PageBytes());
    if (!texture.HoldsPixels()) {
        const std::string png = texture.Png();
        if (const std::optional<Bitmap::Size> size = Bitmap::PngSize(png)) {
            // RoomFor is asked for the wanted size but may return less; Within then looks for a
            // shrink that fits, and gives nothing if there is none.
            left = RoomFor(wanted.FittedTo(*size).BytesOf(*size));
            const std::optional<Bitmap::Shrink> shrink = wanted.FittedTo(*size).Within(*size, left);
            if (!shrink) {
                return;
            }
            if (FillInBands(upload, png, *shrink)) {
                upload.bytes = shrink->BytesOf(*size);
                // If the budget forced a smaller page, the wish itself is noted, so the same wish
                // does not read it again. If the page came out larger, wishes up to that size are
                // met too.
                upload.enough = Larger(wanted, *shrink);
                return;
            }
            // What cannot be read in bands is decoded whole on its way.
            if (Bitmap::Shrink().BytesOf(*size) > left) {
                return;
            }
        }
    }
    // Comes here with pixels already held, or with a PNG that could not be sized or read in bands.
    // The shrink is worked out afresh from the bitmap's real size.
    Bitmap bitmap = texture.TakePixels();
    const Bitmap::Size size{bitmap.width, bitmap.height};
    left = RoomFor(wanted.FittedTo(size).BytesOf(size));
    const std::optional<Bitmap::Shrink> shrink = wanted.FittedTo(size).Within(size, left);
    if (!shrink) {
        return;
    }
    upload.shrink = *shrink;
    if (!shrink->IsNone()) {
        bitmap = bitmap.Shrunk(*shrink);
    }
    Create(upload, {bitmap.width, bitmap.height});
    Fill(upload, bitmap, 0, 0);
    upload.bytes = shrink->BytesOf(size);
    upload.enough = Larger(wanted, *shrink);
}

// The game's own pages stay as sharp as ever however long it plays: one that no screen has shown
// for two frames gives way, and is read again when it is shown. Pages of the frame before stay, so
// that two sets shown in turn cannot make each other be read again at every frame.
std::size_t SdlDisplay::RoomFor(std::size_t bytes) {
    const auto isIdle = [this](const auto& entry) {
        // In frame 10, a page shown in frame 9 stays and one last shown in frame 8 may go. Entries
        // without bytes have nothing to give.
        return entry.second.bytes > 0 && entry.second.shownIn + 1 < frame;
    };
    const auto shownEarlier = [](const auto& a, const auto& b) {
        return a.second.shownIn < b.second.shownIn;
    };
    std::size_t used = PageBytes();
    // The first test guards the unsigned subtraction in the second. With a budget of 100, 80 used
    // and 30 asked, 30 exceeds 20, so the oldest idle page goes; if it held 25, then 55 are used
    // and 45 returned.
    while (used > pageBudget || bytes > pageBudget - used) {
        auto idle = uploads | std::views::filter(isIdle);
        const auto oldest = std::ranges::min_element(idle, shownEarlier);
        if (oldest == idle.end()) {
            break;
        }
        used -= oldest->second.bytes;
        // The entry stays in the map, but without `enough` Uploaded reads the page again when it
        // is next shown. Zeroing `bytes` takes it out of the idle set, so the loop ends.
        oldest->second.texture.reset();
        oldest->second.enough.reset();
        oldest->second.bytes = 0;
    }
    return pageBudget - std::min(pageBudget, used);
}

void SdlDisplay::Create(Upload& upload, Bitmap::Size size) {
    // RGBA32 means red, green, blue, alpha in memory order on any machine, four bytes a pixel. If
    // SDL cannot create the texture, the pointer is null and Present skips the batch.
    upload.texture = {SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, size.width, size.height),
                      &SDL_DestroyTexture};
    SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
}

// A band whose rows are a whole multiple of the shrink's gives the same pixels as the whole page
// shrunk, so a page goes through memory a band at a time.
bool SdlDisplay::FillInBands(Upload& upload, std::string_view png, Bitmap::Shrink wanted) {
    PngRows rows(png);
    if (!rows.IsOpen() || rows.Height() == 0) {
        return false;
    }
    upload.shrink = wanted.FittedTo({rows.Width(), rows.Height()});
    const Bitmap::Shrink shrink = upload.shrink;
    // Divides first, so a remainder at the edge is dropped: 1001 pixels at 3 for every 4 give 250
    // * 3 = 750.
    const int width = rows.Width() / shrink.from * shrink.to;
    const int height = rows.Height() / shrink.from * shrink.to;
    // Rounds down to a multiple of `from`, but at least one: a page 2048 wide with `from` 4 gives
    // 65536 / 2048 / 4 = 8, so 32 rows.
    const int bandRows = std::max(1, BAND_PIXELS / rows.Width() / shrink.from) * shrink.from;
    Create(upload, {width, height});
    for (int top = 0; top < height;) {
        std::optional<Bitmap> band = rows.Read(bandRows);
        if (!band) {
            // The rows already uploaded are thrown away, so no half-filled page is drawn, and Read
            // can turn to decoding it whole.
            upload.texture.reset();
            return false;
        }
        if (!shrink.IsNone()) {
            band = band->Shrunk(shrink);
        }
        // The last band is cut to the rows that the texture has left.
        const SDL_Rect area{0, top, width, std::min(band->height, height - top)};
        if (area.h > 0) {
            SDL_UpdateTexture(upload.texture.get(), &area, band->pixels.data(), width * 4);
        }
        top += band->height;
    }
    return true;
}

// The texture is made once, at the size it has then. After that only the patches that have
// gathered since the last call are copied.
void SdlDisplay::Paint(Upload& upload, Texture& texture) {
    if (!upload.texture) {
        Create(upload, texture.Size());
    }
    for (const Texture::Patch& patch : texture.TakePatches()) {
        Fill(upload, patch.pixels, patch.left, patch.top);
    }
}

void SdlDisplay::Fill(const Upload& upload, const Bitmap& bitmap, int left, int top) {
    const SDL_Rect area{left, top, bitmap.width, bitmap.height};
    if (area.w > 0 && area.h > 0) {
        SDL_UpdateTexture(upload.texture.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
    }
}

// The area tells the input method where to place its own window, so it is set before input starts.
void SdlDisplay::SetTextInputArea(std::optional<Rect> area) {
    if (!area) {
        return SDL_StopTextInput();
    }
    const SDL_Rect rect = FromTopLeft(*area, size.y);
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace Ovlo
