/*
 * Opens a small fixed-size window, paints one message and a button in it, and blocks until an
 * event closes it. `Show` opens the libraries, the font, the window and the renderer in that
 * order, each only if the one before succeeded, and their destructors run in reverse. The message
 * is broken into lines and turned into textures once, before the loop, so that a repaint only
 * copies them. Positions are window pixels from the top left.
 */
#include "engine/device/sdl/SdlNotice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace Ovlo::SdlNotice {

namespace {

constexpr int WIDTH = 600;
constexpr int HEIGHT = 280;
constexpr int MARGIN = 40;
constexpr int TEXT_PIXELS = 30;
constexpr int LINE_SPACING_PERCENT = 150;
constexpr int EVENING_STEP = 10;
constexpr int BUTTON_WIDTH = 220;
constexpr int BUTTON_HEIGHT = 88;
/// The ink around a button, as the game draws its own.
constexpr int OUTLINE = 5;
constexpr const char* CLOSE_LABEL = "とじる";
constexpr SDL_Color PAPER{0xFF, 0xF8, 0xE7, 0xFF};
constexpr SDL_Color INK{0x45, 0x36, 0x28, 0xFF};
constexpr SDL_Color BUTTON{0xE8, 0x60, 0x5A, 0xFF};
constexpr SDL_Color WHITE{0xFF, 0xFF, 0xFF, 0xFF};
// The longest wait for an event before the window is painted again, so that lost contents come
// back without one.
constexpr Uint32 REDRAW_MILLISECONDS = 500;

// The function is part of the type, so the deleter holds no data and the pointers below stay as
// small as raw ones.
template <auto release>
struct Releases {
    void operator()(auto* pointer) const { release(pointer); }
};
using Window = std::unique_ptr<SDL_Window, Releases<SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Releases<SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Releases<SDL_DestroyTexture>>;
using Face = std::unique_ptr<TTF_Font, Releases<TTF_CloseFont>>;

/// Shuts down what it started, after everything drawn with it has gone.
struct Libraries {
    // SDL_ttf is not started if SDL itself fails.
    bool isOpen = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
    ~Libraries() {
        TTF_Quit();
        SDL_Quit();
    }
};

struct Label {
    Texture texture;
    SDL_Rect area{};
};

// An empty label if the text cannot be rendered; copying its null texture draws nothing. The
// texture has its own pixels, so the surface may go on return.
Label Render(SDL_Renderer* renderer, TTF_Font* face, const std::string& text, SDL_Color colour) {
    const std::unique_ptr<SDL_Surface, Releases<SDL_FreeSurface>> surface(
        TTF_RenderUTF8_Blended(face, text.c_str(), colour));
    if (!surface) {
        return {};
    }
    Label label{Texture(SDL_CreateTextureFromSurface(renderer, surface.get())), {}};
    label.area = {0, 0, surface->w, surface->h};
    return label;
}

void Centre(Label& label, int centreX, int centreY) {
    label.area.x = centreX - label.area.w / 2;
    label.area.y = centreY - label.area.h / 2;
}

/// The phrases that spaces part, in as few lines as fit `width`, each line as long as it may be.
std::vector<std::string> Break(TTF_Font* face, const std::string& message, int width) {
    std::vector<std::string> lines;
    std::istringstream phrases(message);
    // White space is the only place where a line may end, and a run of it counts as one space.
    for (std::string phrase; phrases >> phrase;) {
        const std::string longer = lines.empty() ? phrase : lines.back() + " " + phrase;
        int longerWidth = 0;
        TTF_SizeUTF8(face, longer.c_str(), &longerWidth, nullptr);
        // A phrase wider than `width` still gets a line of its own: it is never split, so it may
        // stick out.
        if (lines.empty() || longerWidth > width) {
            lines.push_back(phrase);
        } else {
            lines.back() = longer;
        }
    }
    return lines;
}

/// The message in lines that fit the window, as even as they can be, all centred on `centreY`.
std::vector<Label> Lay(SDL_Renderer* renderer, TTF_Font* face, const std::string& message,
                       int centreY) {
    std::vector<std::string> lines = Break(face, message, WIDTH - 2 * MARGIN);
    // Filling each line greedily can leave a short last one, so ever narrower widths are tried
    // while the number of lines stays the same. Four phrases of 170 pixels, spaces aside, break as
    // 3 + 1 at 520 but as 2 + 2 from 500 down to 340; 330 would need four lines, so 2 + 2 is kept.
    // A message of one phrase never changes, and runs until the width is used up.
    for (int width = WIDTH - 2 * MARGIN - EVENING_STEP; width > 0; width -= EVENING_STEP) {
        std::vector<std::string> narrower = Break(face, message, width);
        if (narrower.size() != lines.size()) {
            break;
        }
        lines = std::move(narrower);
    }
    const int lineHeight = TTF_FontHeight(face) * LINE_SPACING_PERCENT / 100;
    // The middle of the first line, not its upper edge. Two lines of 60 around 86 give 86 - 60 +
    // 30 = 56, so their middles lie at 56 and 116.
    const int top = centreY - lineHeight * int(lines.size()) / 2 + lineHeight / 2;
    std::vector<Label> labels;
    for (const std::string& line : lines) {
        labels.push_back(Render(renderer, face, line, INK));
        // The label is already in the vector, hence the 1 taken off for its line number.
        Centre(labels.back(), WIDTH / 2, top + lineHeight * int(labels.size() - 1));
    }
    return labels;
}

/// A button's pill: a rectangle with half circles at its ends.
void FillPill(SDL_Renderer* renderer, const SDL_Rect& area) {
    const float radius = area.h / 2.f;
    for (int row = 0; row < area.h; ++row) {
        // Measured at the middle of the pixel row, which keeps the root's argument positive. With
        // a height of 88, row 0 is 43.5 from the middle and starts 37 pixels in; row 43 starts at
        // the edge.
        const float fromMiddle = row + 0.5f - radius;
        const int inset =
            int(std::lround(radius - std::sqrt(radius * radius - fromMiddle * fromMiddle)));
        // SDL draws both end points, so the right one is a pixel short of `area.x + area.w`.
        SDL_RenderDrawLine(renderer, area.x + inset, area.y + row, area.x + area.w - 1 - inset,
                           area.y + row);
    }
}

bool IsClosing(const SDL_Event& event, const SDL_Rect& button) {
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ||
               key == SDLK_AC_BACK;
    }
    case SDL_MOUSEBUTTONUP: {
        // Only the release counts, wherever the press began, and the whole rectangle answers, even
        // the corners outside the pill.
        const SDL_Point point{event.button.x, event.button.y};
        return SDL_PointInRect(&point, &button);
    }
    default:
        return false;
    }
}

}  // namespace

bool Show(const std::string& title, const std::string& message, const std::string& fontPath) {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // Checked before SDL starts. A driver named in the environment overrides the default hint
    // above, so it counts as a display too.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        return false;
    }
    // The order of these locals matters: the textures made further down go first, then renderer,
    // window and font, and the libraries last.
    const Libraries libraries;
    const Face face(libraries.isOpen ? TTF_OpenFont(fontPath.c_str(), TEXT_PIXELS) : nullptr);
    const Window window(face ? SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0)
                             : nullptr);
    const Renderer renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)
                                   : nullptr);
    // A failure at an earlier step leaves this null too, so one test covers them all.
    if (!renderer) {
        return false;
    }
    // At x 190 and y 172, with 20 pixels free below it; the message is centred on 86, halfway down
    // the space above.
    const SDL_Rect button{(WIDTH - BUTTON_WIDTH) / 2, HEIGHT - MARGIN / 2 - BUTTON_HEIGHT,
                          BUTTON_WIDTH, BUTTON_HEIGHT};
    const std::vector<Label> text = Lay(renderer.get(), face.get(), message, button.y / 2);
    Label close = Render(renderer.get(), face.get(), CLOSE_LABEL, WHITE);
    Centre(close, button.x + button.w / 2, button.y + button.h / 2);

    for (SDL_Event event{};;) {
        SDL_SetRenderDrawColor(renderer.get(), PAPER.r, PAPER.g, PAPER.b, PAPER.a);
        SDL_RenderClear(renderer.get());
        SDL_SetRenderDrawColor(renderer.get(), INK.r, INK.g, INK.b, INK.a);
        FillPill(renderer.get(), button);
        SDL_SetRenderDrawColor(renderer.get(), BUTTON.r, BUTTON.g, BUTTON.b, BUTTON.a);
        // The same pill 5 pixels smaller on every side, 210 x 78, leaves a ring of ink around it.
        FillPill(renderer.get(), {button.x + OUTLINE, button.y + OUTLINE, button.w - 2 * OUTLINE,
                                  button.h - 2 * OUTLINE});
        for (const Label& line : text) {
            SDL_RenderCopy(renderer.get(), line.texture.get(), nullptr, &line.area);
        }
        SDL_RenderCopy(renderer.get(), close.texture.get(), nullptr, &close.area);
        SDL_RenderPresent(renderer.get());
        // On a timeout nothing was received, so `event` is not looked at and the loop just
        // repaints.
        if (SDL_WaitEventTimeout(&event, REDRAW_MILLISECONDS) && IsClosing(event, button)) {
            return true;
        }
    }
}

}  // namespace Ovlo::SdlNotice
