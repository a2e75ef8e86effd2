/*
 * Reads the pointer and decides which camera gesture it belongs to. Panning runs from press to
 * release through the move gesture and goes on as coasting in later frames until that runs out or
 * is reset. The double tap keeps its own count and times, and asks the camera for a timed zoom.
 * The two platform classes differ in how they find the two points of a pinch, and share the way it
 * ends.
 */
#include "field/camera/InputControllers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "field/camera/MapCameraController.h"

namespace Ovlo {

namespace {

constexpr double TAP_TIME_LIMIT = 0.5;
constexpr float TAP_MOVE_LIMIT = 32;
constexpr float TAP_SCALE_TIME = 0.5f;
constexpr float SAME_SIZE = 0.1f;

}  // namespace

bool InputBaseController::IsOverSceneObject(Vec2 pos, LayerKind safeLayer) {
    return std::ranges::any_of(EventSystem::RaycastAll(pos), [&](const Ref<GameObject>& hit) {
        return hit->layer != int(safeLayer);
    });
}

void InputBaseController::MoveUpdate() {
    const Vec2 pos = Input::PointerPosition();
    if (Input::PointerPressed()) {
        // A press on something of another layer still stops the coasting, but begins no drag, so
        // that using an object does not pan the field.
        return IsOverSceneObject(pos, LayerKind::Default) ? ResetVector() : m_Move.OnMouseDown(pos);
    }
    if (Input::PointerReleased()) {
        return m_Move.OnMouseUp();
    }
    if (Input::PointerHeld()) {
        m_Move.InputUpdate(pos);
    }
    if (m_Move.IsInInertiaMoving()) {
        m_Move.InertiaMovingUpdate();
    }
}

void InputBaseController::DoubleTapCheck() {
    // Until a first tap is counted, presses and releases are not recorded here.
    if (m_TapCount == 0) {
        return;
    }
    const double now = Time::RealtimeSinceStartup();
    if (Input::PointerPressed()) {
        m_PressedTime = now;
        m_PressedPos = Input::PointerPosition();
    } else if (Input::PointerReleased()) {
        m_ReleasedTime = now;
        // The comparison adds one for a press of at most half a second and nothing for a longer
        // one.
        m_TapCount += now - m_PressedTime <= TAP_TIME_LIMIT;
    }
    const float defaultSize = m_Mcc.DefaultOrthographicSize();
    const bool isDoubleTap = m_TapCount >= 2;
    // A size within 0.1 of the default counts as equal, so no scripted zoom holds up the player's
    // panning for a change that is hardly visible.
    if (isDoubleTap && std::abs(m_Mcc.GetCamera().orthographicSize - defaultSize) > SAME_SIZE) {
        m_Mcc.ForceScaleTo(defaultSize, TAP_SCALE_TIME);
    }
    if (isDoubleTap || HasDoubleTapLapsed(now)) {
        ResetDoubleTapState();
    }
}

bool InputBaseController::HasDoubleTapLapsed(double now) const {
    // The later of press and release starts the wait: after a release at 10.3 seconds, the next
    // press has until 10.8. Straying is measured on each axis by itself, so 30 pixels across and
    // 30 up still pass as a tap. It matters only while the pointer is held, since it may land
    // elsewhere between taps.
    const Vec2 moved = Input::PointerPosition() - m_PressedPos;
    const bool hasStrayed = std::max(std::abs(moved.x), std::abs(moved.y)) > TAP_MOVE_LIMIT;
    return now - std::max(m_PressedTime, m_ReleasedTime) > TAP_TIME_LIMIT ||
           (Input::PointerHeld() && hasStrayed);
}

void InputBaseController::ResetDoubleTapState() {
    m_TapCount = 0;
    m_PressedTime = m_ReleasedTime = 0;
    m_PressedPos = {0, 0};
}

void InputBaseController::EndPinch() {
    ResetPinchout();
    m_Scale.OnMouseUp();
}

void MobileInputController::ScaleUpdate(const std::vector<Vec2>& touches) {
    if (touches.size() < 2) {
        return EndPinch();
    }
    firstFingerPos = touches[0];
    m_Scale.InputUpdate(touches[0], touches[1]);
}

void PCInputController::ScaleUpdate() {
    if (!Input::KeyHeld(Key::LeftAlt)) {
        EndPinch();
    } else if (!Input::PointerPressed()) {
        ResetPinchout();
    } else if (firstFingerPos) {
        m_Scale.InputUpdate(*firstFingerPos, Input::PointerPosition());
    } else {
        firstFingerPos = Input::PointerPosition();
    }
}

}  // namespace Ovlo
