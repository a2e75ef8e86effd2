#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/graphics/Texture.h"

struct _TTF_Font;

namespace Ovlo {

class DrawList;
struct Placement;

/// How a character is drawn. Lengths are in reference units.
struct GlyphStyle {
    float size = 32;
    bool isBold = false;
    /// Above zero, the glyph is its own outline of that width, to go behind the plain one.
    float outline = 0;
};

/// The game's typeface. Kana and kanji come from one rounded face; Latin letters, digits and marks
/// from a rounded proportional face sized to match it, since the first sets them in a narrow
/// fixed width. Glyphs are rasterised at the size they have on the screen, into shared pages. A
/// character that neither face has shows as a box.
class Font : public Service<Font> {
public:
    /// Throws when a file is no font.
    Font(const std::string& path, const std::string& latinPath);
    ~Font();

    bool Has(char32_t character) const;
    /// These three are fractions of the text's size; the descent counts downwards.
    float Advance(char32_t character);
    float Ascent() const { return ascent; }
    float Descent() const { return 1 - ascent; }

    /// `pen` is the left end of the character's baseline, in its object's space.
    void Draw(DrawList& list, const Placement& placement, char32_t character, Vec2 pen,
              const GlyphStyle& style, Color color);

private:
    struct Glyph {
        Texture* page = nullptr;
        Rect uv;
        /// Pixels from the pen.
        Rect box;
    };

    /// One font file, opened twice: one copy draws, at whatever size; the other stays large, for
    /// measuring.
    struct Face {
        Face(const std::string& path, float scale);
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;
        ~Face();

        bool Has(char32_t character) const;
        void SetStyle(int pixels, bool isBold, int outline);

        std::shared_ptr<const std::string_view> file;
        _TTF_Font* drawing = nullptr;
        _TTF_Font* ruler = nullptr;
        /// Its size against the text's.
        float scale = 1;
        std::tuple<int, bool, int> currentStyle;
    };

    Face& FaceOf(char32_t character);
    const Glyph& FindGlyph(char32_t character, int pixels, bool isBold, int outline);
    Glyph Rasterize(char32_t character, int pixels, bool isBold, int outline);
    Glyph Store(const Bitmap& bitmap);

    Face main;
    Face latin;
    float ascent = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    /// Where the next glyph goes in the last page, and where its row ends.
    int cursorX = 0;
    int cursorY = 0;
    int rowBottom = 0;
};

}  // namespace Ovlo
