#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

/// Text with tags: `<color=#RRGGBB>`, `<size=28>` or `<size=80%>`, `<b>` and their closing tags,
/// `<br>`, `<sprite name="X">` for the resource "Text/X", and `<lt>` for a plain "<". Anything else
/// that looks like a tag is shown as it is.
namespace Ovlo::RichText {

/// One character as it is drawn, with the style that its tags gave it.
struct Character {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color = {};
    bool isBold = false;
    /// Stands in for the character when set.
    Sprite sprite = {};
};

std::vector<Character> Parse(std::string_view text, float size);
/// The characters as they are, tags and all.
std::vector<Character> Plain(std::string_view text, float size);
/// What a reader sees, without the pictures.
std::string Strip(std::string_view text);
/// Makes a player's own words safe to put into a text with tags.
std::string Escape(std::string_view text);

}  // namespace Ovlo::RichText
