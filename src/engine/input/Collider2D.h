#pragma once

#include "engine/graphics/Renderer.h"

namespace Ovlo {

/// A shape in the world that the pointer can hit while the component is enabled. Where shapes
/// overlap, the one that would be drawn in front wins.
class Collider2D : public StageItem {
public:
    Vec2 offset{0, 0};

    OVLO_DESCRIBE(Collider2D, (StageItem), offset)
};

/// A rectangle of `size` around the offset, in the object's own space.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    Rect LocalBounds() const override { return Rect::Around(offset, size); }
    bool Catches(Vec2 point) const override { return LocalBounds().Contains(point); }

    OVLO_DESCRIBE(BoxCollider2D, (Collider2D), size)
};

/// A circle of `radius` around the offset, in the object's own space.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Rect LocalBounds() const override { return Rect::Around(offset, Vec2(2 * radius)); }
    bool Catches(Vec2 point) const override { return Length(point - offset) <= radius; }

    OVLO_DESCRIBE(CircleCollider2D, (Collider2D), radius)
};

}  // namespace Ovlo
