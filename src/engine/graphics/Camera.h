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
    /// The widest shape (width / height) that it shows; on a wider screen it draws into a band of
    /// that shape in the middle, and what lies beside it is the windows' to frame. 0: no limit.
    float widestAspect = 0;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse() * point; }
    /// What it sees of the world.
    Rect View() const;
    /// The part of the screen that it draws into, in pixels.
    Rect PixelRect() const;

protected:
    void OnEnabled() override;

    OVLO_DESCRIBE(Camera, (Component), orthographicSize, showsWorld, widestAspect)
};

/// The view of a camera of that size at that point, drawn into those pixels (the whole screen
/// without them).
Affine Projection(Vec2 center, float orthographicSize);
Affine Projection(Vec2 center, float orthographicSize, const Rect& pixels);

}  // namespace Ovlo
