#pragma once

#include <list>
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
/// fixed width. Glyphs are rasterised at the size they have on the screen, when they are drawn
/// there, into shared pages that keep within a budget. A character that neither face has shows as a
/// box.
class Font : public Service<Font> {
public:
    /// Throws when a file is no font. With `isShownByDisplay` the pages keep no copy of what they
    /// hand the display.
    Font(const std::string& path, const std::string& latinPath, bool isShownByDisplay = false,
         std::size_t pageBudget = PAGE_BUDGET);
    ~Font();

    /// What its pages of glyphs may take between them: over three times what the longest run of
    /// the game's own screens paints in all (9.5 MiB, at 1080 x 2400 and 1536 x 2048), so that only
    /// a host's page of countless or huge glyphs makes pages give way, those drawn longest ago
    /// first. A screen that needs more still has all of its glyphs.
    static constexpr std::size_t PAGE_BUDGET = std::size_t(32) << 20;

    /// Bytes of its pages of glyphs now, and glyphs rasterised so far.
    std::size_t PageBytes() const;
    std::size_t Rasterized() const { return rasterized; }

    bool Has(char32_t character) const;
    /// These three are fractions of the text's size; the descent counts downwards.
    float Advance(char32_t character);
    float Ascent() const { return ascent; }
    float Descent() const { return 1 - ascent; }

    /// `pen` is the left end of the character's baseline, in its object's space.
    void Draw(DrawList& list, const Placement& placement, char32_t character, Vec2 pen,
              const GlyphStyle& style, Color color);

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        /// The frame that last drew one of its glyphs.
        std::int64_t drawnIn = 0;
    };

    struct Glyph {
        Page* page = nullptr;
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

    /// How a glyph is rasterised.
    struct Style {
        /// The character, or the mark that stands for it.
        char32_t shown = 0;
        int pixels = 0;
        bool isBold = false;
        int outline = 0;
    };

    /// Where a glyph lies in its page, to draw it again there.
    struct Placed {
        const Texture* page = nullptr;
        int left = 0;
        int top = 0;
        Style style;
    };

    Face& FaceOf(char32_t character);
    const Glyph& FindGlyph(char32_t character, int pixels, bool isBold, int outline);
    Bitmap Render(const Style& style);
    Glyph Rasterize(const Style& style);
    Glyph Store(Bitmap bitmap, const Style& style);
    Bitmap Redraw(const Texture& page);
    /// Pages that no frame has drawn from for two frames give way, oldest first, until `bytes` more
    /// fit in the budget.
    void MakeRoom(std::size_t bytes);

    Face main;
    Face latin;
    float ascent = 0;
    bool isShownByDisplay = false;
    std::size_t pageBudget;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::list<Page> pages;
    std::vector<Placed> placed;
    std::size_t rasterized = 0;
    /// Where the next glyph goes in the last page, and where its row ends.
    int cursorX = 0;
    int cursorY = 0;
    int rowBottom = 0;
};

}  // namespace Ovlo
