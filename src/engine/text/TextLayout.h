#pragma once

#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace Ovlo {

/// For each character, whether a line may begin with it, by the strict Japanese rules.
std::vector<bool> FindLineBreaks(std::u32string_view text);

/// Characters set in lines. The block's top left is the origin, so pens lie below zero.
class TextLayout {
public:
    struct Placed {
        RichText::Character character;
        /// The left end of its baseline.
        Vec2 pen;
        float advance;
    };

    struct Options {
        /// Zero for lines that never wrap.
        float width = 0;
        /// Where a line sits in the block: 0 left, 1 right.
        float alignment = 0;
        float lineSpacing = 1;
        /// Multiplies every size.
        float scale = 1;
    };

    TextLayout() = default;
    TextLayout(const std::vector<RichText::Character>& text, const Options& options);

    std::vector<Placed> characters;
    Vec2 size{0, 0};

private:
    void PlaceLine(std::size_t first, std::size_t end, float lineSpacing, float alignment);
};

}  // namespace Ovlo
