#pragma once

#include "engine/core/Math.h"

namespace Ovlo {

inline namespace MapControl {

class MapCameraController;

/// Base of the gestures: what of the world lies under a point of the screen.
class BaseController {
public:
    explicit BaseController(MapCameraController& controller) : mc(controller) {}

    Vec2 GetWorldPos(Vec2 screenPoint) const;
    /// The same for the point's mirror image in the screen's upright centre line.
    Vec2 GetSymmetryWorldPos(Vec2 screenPoint) const;
    Vec2 GetCenterWorldPos() const;

protected:
    MapCameraController& mc;
};

/// The drag: the view trails the finger, and coasts on when it is let go.
class MoveController : public BaseController {
public:
    using BaseController::BaseController;

    void OnMouseDown(Vec2 pos);
    void InputUpdate(Vec2 pos);
    void OnMouseUp();

    bool IsInInertiaMoving() const { return inertiaSpeed > 0; }
    void InertiaMovingUpdate();
    void StopInertia() { inertiaSpeed = 0; }

private:
    /// Not clamped, so a drag past an edge has to be undone before the view moves back.
    Vec2 target{0, 0};
    Vec2 lastFingerPos{0, 0};
    Vec2 lastMoveDirAndSpeed{0, 0};
    float inertiaSpeed = 0;
    bool isMoveStarted = false;
};

/// The pinch.
class ScaleController : public BaseController {
public:
    using BaseController::BaseController;

    void OnMouseDown();
    void InputUpdate(Vec2 p1, Vec2 p2);
    void OnMouseUp();

private:
    float lastFingerDis = 0;
};

}  // namespace MapControl

}  // namespace Ovlo
