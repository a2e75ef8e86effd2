#pragma once

#include <optional>

#include "engine/physics/Geometry.h"

namespace Ovlo {

/// A box in the world, turned about the z axis, and grown by `radius` on every side: a box has no
/// radius, a sphere no size, and what a swept sphere can touch has both.
struct Solid {
    Vec3 center{0, 0, 0};
    Vec3 halfSize{0, 0, 0};
    /// Where the box's own x axis points.
    Vec2 axis{1, 0};
    float radius = 0;

    /// Touching counts in both.
    bool Contains(Vec3 point) const;
    bool Overlaps(const Solid& other) const;
    /// How far along the ray it begins; 0 when the ray starts in it.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

}  // namespace Ovlo
