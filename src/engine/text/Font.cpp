#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace Ovlo {

namespace {

constexpr int PAGE_WIDTH = 1024;
/// The title's texts fill a seventh of the tallest page; a longer game makes more, taller pages.
constexpr int FIRST_PAGE_HEIGHT = 128;
constexpr int PAGE_HEIGHT = 768;
constexpr int GAP = 2;
constexpr int MEASURING_SIZE = 256;
constexpr int LARGEST_GLYPH = 300;
constexpr char32_t MISSING_MARK = U'□';
constexpr Bitmap::Pixel CLEAR_WHITE{255, 255, 255, 0};
/// A glyph's patch has a clear frame this wide, the texels that its smoothed edge samples too; no
/// other part of a page is ever cleared.
constexpr int FRAME = 1;
/// The Latin face is drawn a little larger, so that its x-height and strokes meet the kana's.
constexpr float LATIN_SCALE = 1.04f;

/// What the Latin face sets: the visible ASCII characters. Spaces keep the main face's width, which
/// Japanese texts use between phrases.
bool IsLatin(char32_t character) {
    return character > U' ' && character < 0x7F;
}

/// White, so that a tint gives any colour, in its frame.
Bitmap RenderWhite(TTF_Font* face, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w + 2 * FRAME, surface->h + 2 * FRAME, CLEAR_WHITE);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            bitmap.At(x + FRAME, y + FRAME).a = std::uint8_t(row[x] >> surface->format->Ashift);
        }
    }
    return bitmap;
}

}  // namespace

// The file is mapped, since reading each glyph from disk would cost more than drawing it.
Font::Face::Face(const std::string& path, float scale) : file(Files::Map(path)), scale(scale) {
    TTF_Init();
    const auto open = [this] {
        return TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), int(file->size())), true,
                              MEASURING_SIZE);
    };
    drawing = file ? open() : nullptr;
    if (!drawing) {
        TTF_Quit();
        throw std::runtime_error("cannot read the game's font at " + path);
    }
    ruler = open();
    TTF_SetFontHinting(drawing, TTF_HINTING_NONE);
    TTF_SetFontHinting(ruler, TTF_HINTING_NONE);
}

Font::Face::~Face() {
    TTF_CloseFont(ruler);
    TTF_CloseFont(drawing);
    TTF_Quit();
}

bool Font::Face::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(drawing, character);
}

void Font::Face::SetStyle(int pixels, bool isBold, int outline) {
    const std::tuple style(pixels, isBold, outline);
    if (std::exchange(currentStyle, style) != style) {
        TTF_SetFontSize(drawing, pixels);
        TTF_SetFontStyle(drawing, isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(drawing, outline);
    }
}

Font::Font(const std::string& path, const std::string& latinPath, bool isShownByDisplay,
           std::size_t pageBudget)
    : main(path, 1),
      latin(latinPath, LATIN_SCALE),
      isShownByDisplay(isShownByDisplay),
      pageBudget(pageBudget) {
    ascent = float(TTF_FontAscent(main.drawing)) / float(TTF_FontHeight(main.drawing));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return main.Has(character) || (IsLatin(character) && latin.Has(character));
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        const char32_t shown = Has(character) ? character : MISSING_MARK;
        const Face& face = FaceOf(shown);
        int advance = 0;
        TTF_GlyphMetrics32(face.ruler, shown, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) * face.scale / MEASURING_SIZE;
    }
    return entry->second;
}

void Font::Draw(DrawList& list, const Placement& placement, char32_t character, Vec2 pen,
                const GlyphStyle& style, Color color) {
    // Text that is being scaled reuses two sizes of glyph, or every frame would make new ones.
    const Affine& toScreen = placement.toScreen;
    const float zoom = std::sqrt(std::abs(toScreen.Determinant())) / placement.pixelsPerUnit;
    const float density = placement.pixelsPerUnit * (zoom > 1.3f ? 2.f : 1.f);
    const int pixels = int(Clamp(style.size * density + 0.5f, 1, LARGEST_GLYPH));
    const int outline = int(Clamp(std::ceil(style.outline * density), 0, 63));
    const float unitsPerPixel = style.size / float(pixels);
    Affine place = toScreen * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, pen};
    if (std::abs(zoom - 1) < 1e-3f && toScreen.x.y == 0 && toScreen.x.x > 0 && toScreen.y.y > 0) {
        // At rest, a glyph's pixels lie exactly on the screen's.
        place = {{1, 0}, {0, 1}, {std::round(place.origin.x), std::round(place.origin.y)}};
    }
    // No glyph reaches further from its pen than its size, so one that cannot be seen is never
    // rasterised, however long its text.
    const float reach = float(pixels + outline);
    const Rect around{{-reach, -reach}, {2 * reach, 2 * reach}};
    if (place.Bounds(around).Intersection(list.Clip()).IsEmpty()) {
        return;
    }
    const Glyph& glyph = FindGlyph(character, pixels, style.isBold, outline);
    if (!glyph.page) {
        return;
    }
    glyph.page->drawnIn = Time::FrameCount();
    list.AddQuad(glyph.page->texture.get(), place, glyph.box, glyph.uv, color);
}

const Font::Glyph& Font::FindGlyph(char32_t character, int pixels, bool isBold, int outline) {
    const std::uint64_t key = std::uint64_t(character) << 32 | pixels << 8 | outline << 1 | isBold;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        entry->second =
            Rasterize({Has(character) ? character : MISSING_MARK, pixels, isBold, outline});
    }
    return entry->second;
}

Font::Face& Font::FaceOf(char32_t character) {
    return IsLatin(character) && latin.Has(character) ? latin : main;
}

std::size_t Font::PageBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages) {
        bytes +=
            std::size_t(page.texture->Size().width) * std::size_t(page.texture->Size().height) * 4;
    }
    return bytes;
}

Bitmap Font::Render(const Style& style) {
    Face& face = FaceOf(style.shown);
    face.SetStyle(int(float(style.pixels) * face.scale + 0.5f), style.isBold, style.outline);
    return RenderWhite(face.drawing, style.shown);
}

Font::Glyph Font::Rasterize(const Style& style) {
    ++rasterized;
    Bitmap bitmap = Render(style);
    if (std::ranges::none_of(bitmap.pixels, &Bitmap::Pixel::a)) {
        return {};
    }
    const Face& face = FaceOf(style.shown);
    const int facePixels = int(float(style.pixels) * face.scale + 0.5f);
    // Both faces stand on the pen's baseline, below their ascent and the outline.
    const float ascentPerPixel =
        &face == &main ? ascent : float(TTF_FontAscent(face.ruler)) / MEASURING_SIZE;
    const int top = int(std::ceil(ascentPerPixel * float(facePixels))) + style.outline;
    const int width = bitmap.width - 2 * FRAME;
    const int height = bitmap.height - 2 * FRAME;
    const Rect box{{-style.outline, top - height}, {width - style.outline, top}};
    Glyph glyph = Store(std::move(bitmap), style);
    glyph.box = box;
    return glyph;
}

/// The glyph goes where the cursor is, at a gap from its neighbours that holds their frames.
Font::Glyph Font::Store(Bitmap framed, const Style& style) {
    const int width = framed.width - 2 * FRAME;
    const int height = framed.height - 2 * FRAME;
    if (cursorX + GAP + width + FRAME > PAGE_WIDTH) {
        cursorX = 0;
        cursorY = rowBottom;
    }
    if (pages.empty() || cursorY + GAP + height + FRAME > pages.back().texture->Size().height) {
        const int pageHeight = pages.empty()
                                   ? FIRST_PAGE_HEIGHT
                                   : std::min(pages.back().texture->Size().height * 2, PAGE_HEIGHT);
        const Bitmap::Size size{PAGE_WIDTH, std::max(pageHeight, GAP + height + FRAME)};
        MakeRoom(std::size_t(size.width) * std::size_t(size.height) * 4);
        Page& page = pages.emplace_back();
        const auto redraw = [this, &page] { return Redraw(*page.texture); };
        page.texture = std::make_shared<Texture>(size, redraw, isShownByDisplay);
        page.drawnIn = Time::FrameCount();
        cursorX = cursorY = rowBottom = 0;
    }
    Page& page = pages.back();
    const Vec2 corner(cursorX + GAP, cursorY + GAP);
    const Vec2 far = corner + Vec2(width, height);
    const int left = cursorX + GAP - FRAME;
    const int top = cursorY + GAP - FRAME;
    placed.push_back({page.texture.get(), left, top, style});
    cursorX += width + GAP;
    rowBottom = std::max(rowBottom, cursorY + height + GAP);
    page.texture->Paint(std::move(framed), left, top);
    const Vec2 pageSize(PAGE_WIDTH, page.texture->Size().height);
    return {&page, {corner / pageSize, far / pageSize}, {}};
}

// A page that this frame or the one before drew from stays: its glyphs are in their lists. Its
// glyphs are rasterised again when they are drawn again.
void Font::MakeRoom(std::size_t bytes) {
    const std::int64_t now = Time::FrameCount();
    while (!pages.empty() && PageBytes() + bytes > pageBudget) {
        auto oldest = pages.end();
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            if (page->drawnIn + 1 < now &&
                (oldest == pages.end() || page->drawnIn < oldest->drawnIn)) {
                oldest = page;
            }
        }
        if (oldest == pages.end()) {
            return;
        }
        std::erase_if(glyphs, [&](const auto& entry) { return entry.second.page == &*oldest; });
        std::erase_if(placed,
                      [&](const Placed& glyph) { return glyph.page == oldest->texture.get(); });
        pages.erase(oldest);
    }
}

Bitmap Font::Redraw(const Texture& page) {
    Bitmap whole(PAGE_WIDTH, page.Size().height, CLEAR_WHITE);
    for (const Placed& glyph : placed) {
        if (glyph.page == &page) {
            whole.Paste(Render(glyph.style), glyph.left, glyph.top);
        }
    }
    return whole;
}

}  // namespace Ovlo
