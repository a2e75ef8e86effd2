#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Files.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace Ovlo {

namespace {

constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 768;
constexpr int GAP = 2;
constexpr int MEASURING_SIZE = 256;
constexpr int LARGEST_GLYPH = 300;
constexpr char32_t MISSING_MARK = U'□';
constexpr Bitmap::Pixel CLEAR_WHITE{255, 255, 255, 0};
/// The Latin face is drawn a little larger, so that its x-height and strokes meet the kana's.
constexpr float LATIN_SCALE = 1.04f;

/// What the Latin face sets: the visible ASCII characters. Spaces keep the main face's width, which
/// Japanese texts use between phrases.
bool IsLatin(char32_t character) {
    return character > U' ' && character < 0x7F;
}

/// White, so that a tint gives any colour.
Bitmap Render(TTF_Font* face, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    Bitmap bitmap(surface ? surface->w : 0, surface ? surface->h : 0, CLEAR_WHITE);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.At(x, y).a = std::uint8_t(row[x] >> surface->format->Ashift);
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

Font::Font(const std::string& path, const std::string& latinPath)
    : main(path, 1), latin(latinPath, LATIN_SCALE) {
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
    const Glyph& glyph = FindGlyph(character, pixels, style.isBold, outline);
    if (!glyph.page) {
        return;
    }
    const float unitsPerPixel = style.size / float(pixels);
    Affine place = toScreen * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, pen};
    if (std::abs(zoom - 1) < 1e-3f && toScreen.x.y == 0 && toScreen.x.x > 0 && toScreen.y.y > 0) {
        // At rest, a glyph's pixels lie exactly on the screen's.
        place = {{1, 0}, {0, 1}, {std::round(place.origin.x), std::round(place.origin.y)}};
    }
    list.AddQuad(glyph.page, place, glyph.box, glyph.uv, color);
}

const Font::Glyph& Font::FindGlyph(char32_t character, int pixels, bool isBold, int outline) {
    const std::uint64_t key = std::uint64_t(character) << 32 | pixels << 8 | outline << 1 | isBold;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        entry->second =
            Rasterize(Has(character) ? character : MISSING_MARK, pixels, isBold, outline);
    }
    return entry->second;
}

Font::Face& Font::FaceOf(char32_t character) {
    return IsLatin(character) && latin.Has(character) ? latin : main;
}

Font::Glyph Font::Rasterize(char32_t character, int pixels, bool isBold, int outline) {
    Face& face = FaceOf(character);
    const int facePixels = int(float(pixels) * face.scale + 0.5f);
    face.SetStyle(facePixels, isBold, outline);
    const Bitmap bitmap = Render(face.drawing, character);
    if (std::ranges::none_of(bitmap.pixels, &Bitmap::Pixel::a)) {
        return {};
    }
    Glyph glyph = Store(bitmap);
    // Both faces stand on the pen's baseline, below their ascent and the outline.
    const float ascentPerPixel =
        &face == &main ? ascent : float(TTF_FontAscent(face.ruler)) / MEASURING_SIZE;
    const int top = int(std::ceil(ascentPerPixel * float(facePixels))) + outline;
    glyph.box = {{-outline, top - bitmap.height}, {bitmap.width - outline, top}};
    return glyph;
}

Font::Glyph Font::Store(const Bitmap& bitmap) {
    if (cursorX + bitmap.width + GAP > PAGE_WIDTH) {
        cursorX = 0;
        cursorY = rowBottom;
    }
    if (pages.empty() || cursorY + bitmap.height + GAP > PAGE_HEIGHT) {
        pages.push_back(std::make_shared<Texture>(Bitmap(PAGE_WIDTH, PAGE_HEIGHT, CLEAR_WHITE)));
        cursorX = cursorY = rowBottom = 0;
    }
    const Vec2 corner(cursorX + GAP, cursorY + GAP);
    pages.back()->Paint(bitmap, cursorX + GAP, cursorY + GAP);
    cursorX += bitmap.width + GAP;
    rowBottom = std::max(rowBottom, cursorY + bitmap.height + GAP);
    const Vec2 far = corner + Vec2(bitmap.width, bitmap.height);
    const Vec2 page(PAGE_WIDTH, PAGE_HEIGHT);
    return {pages.back().get(), {corner / page, far / page}, {}};
}

}  // namespace Ovlo
