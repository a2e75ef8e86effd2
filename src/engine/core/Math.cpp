/*
 * Turns colour text into channel values and does the geometry of rectangles and 2D transforms. A
 * colour name is looked up and its code parsed again as hex, so both spellings share one path. The
 * transforms keep their linear part, the two axis images, apart from the origin, and the inverse
 * and the bounds are each worked out from these.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace Ovlo {

namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"white", "#FFFFFF"},
    {"black", "#000000"},
    {"red", "#FF0000"},
    {"green", "#008000"},
    {"blue", "#0000FF"},
    {"yellow", "#FFFF00"},
    {"orange", "#FFA500"},
    {"grey", "#808080"},
    {"clear", "#00000000"},
    // The game's palette. Text on the light colours is ink, or bark on cream, custard and white:
    // both pass 4.5:1 there, so bark also marks the words a text stresses. Tomato, gold and sky are
    // for pictures, large figures and text on ink.
    {"ink", "#453628"},
    {"bark", "#8A623F"},
    {"caramel", "#C4915A"},
    {"honey", "#E3B778"},
    {"gold", "#CF9A2F"},
    {"tomato", "#E8605A"},
    {"blush", "#F59B93"},
    {"peach", "#F9C9B0"},
    {"sand", "#FAE1B8"},
    {"custard", "#FDEBCB"},
    {"butter", "#FFE9A8"},
    {"cream", "#FFF8E7"},
    {"paper", "#FFFDF8"},
    {"leaf", "#9CCB7A"},
    {"sprout", "#DDEFC8"},
    {"sky", "#7DD0EA"},
    {"mist", "#BFE7F4"},
    {"frost", "#D6F0F8"},
    {"plum", "#6B5A8E"},
};

}  // namespace

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// Names match exactly, case included. The recursion ends after one level, since each code in the
// table starts with '#'. Shorter forms are widened to eight digits: "#F80" becomes FF8800, then
// FF8800FF, which is opaque.
std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : NAMED_COLORS) {
        if (text == name) {
            return Parse(code);
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    // The length is checked first, so the value fits 32 bits; comparing the end pointer rejects
    // text where parsing stopped early, such as "#12G456".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    const auto channel = [bits](int shift) { return float((bits >> shift) & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Rectangles that do not meet give a maximum below the minimum, which `IsEmpty` reports: x ranges
// 0..2 and 5..8 give 5..2.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the axes stay exactly upright, with no rounding from the sine and cosine.
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    // `Direction` uses the axes alone, so they must be set before this. The result sends the old
    // origin back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

// Each axis adds its absolute share to the width and height, so turns and mirrorings never shrink
// them: a 4 by 2 rectangle turned by 90 degrees becomes about 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

}  // namespace Ovlo
