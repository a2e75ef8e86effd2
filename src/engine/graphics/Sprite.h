#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Ovlo {

class Texture;

/// Pictures and widgets are measured in reference units; this many make one unit of the world.
constexpr float UNITS_PER_WORLD_UNIT = 100;

/// A rectangle of an atlas page.
struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Fractions of the page, from its top left.
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    /// The edges that do not stretch; all zero unless it is a nine-slice.
    Insets slice;
};

using Sprite = std::shared_ptr<const Picture>;

}  // namespace Ovlo
