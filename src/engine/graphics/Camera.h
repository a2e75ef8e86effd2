#pragma once

#include "engine/scene/Component.h"

namespace Ovlo {

/// An orthographic view, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// The camera that the world is seen through; empty when the scene has none.
    static Ref<Camera> Main();

    /// Half the height of the view, in world units.
    float orthographicSize = 6.67f;
    /// False for a camera that only converts points, as a canvas's does.
    bool showsWorld = true;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse() * point; }
    /// What it sees of the world.
    Rect View() const;

protected:
    void OnEnabled() override;

    OVLO_DESCRIBE(Camera, (Component), orthographicSize, showsWorld)
};

/// The view of a camera of that size at that point.
Affine Projection(Vec2 center, float orthographicSize);

}  // namespace Ovlo
