#pragma once

#include "engine/core/Math.h"
#include "engine/data/Describe.h"

namespace Ovlo {

enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
OVLO_DESCRIBE_ENUM(Align, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top,
                   TopRight)

/// The place in a rectangle, as fractions from its bottom left.
inline Vec2 Fractions(Align align) {
    return Vec2(int(align) % 3, int(align) / 3) / 2.f;
}

}  // namespace Ovlo
