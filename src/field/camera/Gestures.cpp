/*
 * Turns finger positions in screen pixels into moves and zooms of the map camera. A drag runs from
 * press through held frames to release, and the last step it made sets both the direction and the
 * pace of the coasting that follows. Positions go through the controller's clamping, while the
 * zoom writes the camera's size directly and then asks for a clamp.
 */
#include "field/camera/Gestures.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "field/camera/MapCameraController.h"

namespace Ovlo {

namespace {

constexpr float Move_MaxInertiaSpeed = 30;
constexpr float Move_InertiaForce = 30;
constexpr float Move_Deceleration = 5;
/// The share of its way to the finger that the view makes up in a frame.
constexpr float Move_Lerp = 0.4f;

constexpr float Scale_Mul = 1;
constexpr float Scale_MinSize = 3;
constexpr float Scale_MaxSize = 12;

}  // namespace

Vec2 BaseController::GetWorldPos(Vec2 screenPoint) const {
    return mc.GetCamera().ScreenToWorldPoint(screenPoint);
}

Vec2 BaseController::GetSymmetryWorldPos(Vec2 screenPoint) const {
    const Rect pixels = mc.GetCamera().PixelRect();
    // Pixels that run from 100 to 500 across turn x = 150 into 100 + 500 - 150 = 450.
    return GetWorldPos({pixels.min.x + pixels.max.x - screenPoint.x, screenPoint.y});
}

Vec2 BaseController::GetCenterWorldPos() const {
    return GetWorldPos(mc.GetCamera().PixelRect().Center());
}

void MoveController::OnMouseDown(Vec2 pos) {
    StopInertia();
    isMoveStarted = true;
    target = mc.GetWorldPosition();
    lastFingerPos = pos;
    // A tap must not set off again with the speed of the drag before it.
    lastMoveDirAndSpeed = {0, 0};
    mc.ShowDragMarks(true);
}

void MoveController::InputUpdate(Vec2 pos) {
    if (!isMoveStarted) {
        return;
    }
    mc.PlaceDragMarks(GetWorldPos(pos), GetSymmetryWorldPos(pos));
    // Both points are converted before the camera moves; otherwise the camera's own motion would
    // enter the difference. If the finger jumps 100 pixels and rests, the trailing point makes up
    // 40, then 24, then 14.4.
    const Vec2 before = GetWorldPos(lastFingerPos);
    lastFingerPos = Lerp(lastFingerPos, pos, Move_Lerp);
    lastMoveDirAndSpeed = GetWorldPos(lastFingerPos) - before;
    target -= lastMoveDirAndSpeed;
    mc.MoveTo(target);
}

void MoveController::OnMouseUp() {
    // A release without a drag begun here must not set off the coasting.
    if (!std::exchange(isMoveStarted, false)) {
        return;
    }
    const float step = Length(lastMoveDirAndSpeed);
    // The square makes a slow release die out quickly: a last step of 0.5 units gives 0.25 * 30 =
    // 7.5, which decays at 5 a second and is gone after 1.5 seconds. From a step of 1 unit on, the
    // cap of 30 holds.
    inertiaSpeed = std::min(step * step * Move_InertiaForce, Move_MaxInertiaSpeed);
    mc.ShowDragMarks(false);
}

void MoveController::InertiaMovingUpdate() {
    const float seconds = Time::DeltaTime();
    // The step keeps its length, so it counts in the pace as well: 0.5 units at a speed of 7.5
    // start at 3.75 units a second.
    mc.MoveTo(mc.GetWorldPosition() - lastMoveDirAndSpeed * (inertiaSpeed * seconds));
    inertiaSpeed -= Move_Deceleration * seconds;
}

void ScaleController::OnMouseDown() {
    if (!mc.IsMarkDebugMode()) {
        mc.SetActiveMarks(true);
    }
}

void ScaleController::InputUpdate(Vec2 p1, Vec2 p2) {
    const float distance = Length(p2 - p1);
    float& size = mc.GetCamera().orthographicSize;
    size = Clamp(size + (distance - lastFingerDis) * Scale_Mul, Scale_MinSize, Scale_MaxSize);
    lastFingerDis = distance;
    mc.PlacePinchMark(GetWorldPos(p2));
    // A larger view can reach past the areas even though the camera stood still.
    mc.Clamp();
}

void ScaleController::OnMouseUp() {
    if (!mc.IsMarkDebugMode()) {
        mc.SetActiveMarks(false);
    }
}

}  // namespace Ovlo
