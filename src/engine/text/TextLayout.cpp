/*
 * Lays styled characters out in lines and gives each a pen position. The constructor measures all
 * characters first, then alternates between finding the end of a line and placing it, while `size`
 * grows with each line. Alignment takes two steps, since the width of the widest line is known
 * only after the last one. Heights run downwards from zero, so pens have negative y.
 */
#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <memory>

#include "engine/text/Font.h"

namespace Ovlo {

namespace {

constexpr float PICTURE_WIDTH = 1.2f;
// Absorbs rounding in the summed advances, so that text exactly as wide as its limit does not
// wrap.
constexpr float TOLERANCE = 0.01f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\n';
}

float AdvanceOf(const RichText::Character& character) {
    if (character.code == U'\n') {
        return 0;
    }
    return character.size *
           (character.sprite ? PICTURE_WIDTH : Font::Get().Advance(character.code));
}

/// Finds where lines end. Few texts need wrapping, so the rules are consulted only then.
class LineFinder {
public:
    LineFinder(const std::vector<TextLayout::Placed>& text, float width)
        : text(text), width(width) {}

    // Returns the index after the line's last character, always beyond `first`, so the
    // constructor's loop moves on. A width of zero or less means no wrapping. Blanks may hang over
    // the edge, and a single character that is too wide still gets its line.
    std::size_t EndOfLine(std::size_t first) {
        float used = 0;
        for (std::size_t i = first; i < text.size(); ++i) {
            const char32_t code = text[i].character.code;
            used += text[i].advance;
            if (code == U'\n') {
                return i + 1;
            }
            if (width > 0 && used > width + TOLERANCE && i > first && !IsBlank(code)) {
                return LastBreak(first, i);
            }
        }
        return text.size();
    }

private:
    std::size_t LastBreak(std::size_t first, std::size_t overflow) {
        // The breaks are worked out for the whole text at the first overflow and kept for later
        // lines.
        if (breaks.empty()) {
            std::u32string codes;
            for (const TextLayout::Placed& each : text) {
                codes += each.character.code;
            }
            breaks = FindLineBreaks(codes);
        }
        for (std::size_t at = overflow; at > first; --at) {
            if (breaks[at]) {
                return at;
            }
        }
        // With no permitted break in the line, it is cut right before the character that did not
        // fit.
        return overflow;
    }

    const std::vector<TextLayout::Placed>& text;
    float width;
    std::vector<bool> breaks;
};

}  // namespace

// Entry i tells whether a line may begin at character i. Without ICU's rules, every place may
// break.
std::vector<bool> FindLineBreaks(std::u32string_view text) {
    // A page may be laid out beside the frames, and an iterator is no more than one thread's.
    thread_local const std::unique_ptr<icu::BreakIterator> rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    }();
    std::vector<bool> breaks(text.size(), true);
    if (!rules) {
        return breaks;
    }
    const auto utf16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                     int(text.size()));
    rules->setText(utf16);
    int next = rules->first();
    // ICU counts in UTF-16 units and `i` in characters, so `offset` runs along: after an emoji it
    // is 2 while `i` is 1.
    for (int i = 0, offset = 0; i < int(text.size()); offset += U16_LENGTH(text[i++])) {
        breaks[i] = offset == next;
        if (breaks[i]) {
            next = rules->next();
        }
    }
    return breaks;
}

TextLayout::TextLayout(const std::vector<RichText::Character>& text, const Options& options) {
    for (RichText::Character character : text) {
        character.size *= options.scale;
        characters.push_back({character, {0, 0}, AdvanceOf(character)});
    }
    LineFinder lines(characters, options.width);
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t end = lines.EndOfLine(first);
        PlaceLine(first, end, first == 0 ? 1 : options.lineSpacing, options.alignment);
        first = end;
    }
    for (Placed& each : characters) {
        // Together with the shift in `PlaceLine` this aligns each line within the block: at 0.5, a
        // line of 60 in a block of 100 moves by -30 and then 50, to start at 20.
        each.pen.x += size.x * options.alignment;
    }
}

void TextLayout::PlaceLine(std::size_t first, std::size_t end, float lineSpacing, float alignment) {
    float height = 0;
    float pen = 0;
    float width = 0;
    for (std::size_t i = first; i < end; ++i) {
        Placed& each = characters[i];
        each.pen.x = pen;
        pen += each.advance;
        height = std::max(height, each.character.size);
        // Blanks count only once something follows them, so those at the end do not push a centred
        // or right-aligned line aside.
        width = IsBlank(each.character.code) ? width : pen;
    }
    // This has to come before the pens are set, as `size.y` is then the line's bottom edge. With a
    // height of 32 and a descent of 0.2, the first baseline lies at 6.4 - 32 = -25.6.
    size = {std::max(size.x, width), size.y + height * lineSpacing};
    for (std::size_t i = first; i < end; ++i) {
        characters[i].pen += Vec2(-width * alignment, height * Font::Get().Descent() - size.y);
    }
}

}  // namespace Ovlo
