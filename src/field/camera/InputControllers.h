#pragma once

#include <optional>
#include <vector>

#include "field/camera/Gestures.h"

namespace Ovlo {

inline namespace MapControl {

enum class LayerKind { Default = 0, UI = 5 };

/// Turns the pointer into the camera's gestures. Each frame only pans: the field is drawn for one
/// size, so the pinch and the double tap are there for whoever wants to call them.
class InputBaseController {
public:
    explicit InputBaseController(MapCameraController& controller)
        : m_Mcc(controller), m_Move(controller), m_Scale(controller) {}
    virtual ~InputBaseController() = default;

    void InputUpdate() { MoveUpdate(); }
    /// Stops the coasting.
    void ResetVector() { m_Move.StopInertia(); }
    /// Once a first tap is counted, a quick second one zooms back to the default size.
    void DoubleTapCheck();
    void ResetDoubleTapState();

    /// Whether the point is on anything of another layer.
    static bool IsOverSceneObject(Vec2 pos, LayerKind safeLayer);

protected:
    void ResetPinchout() { firstFingerPos.reset(); }
    void EndPinch();

    MapCameraController& m_Mcc;
    MoveController m_Move;
    ScaleController m_Scale;
    std::optional<Vec2> firstFingerPos;

private:
    void MoveUpdate();
    bool HasDoubleTapLapsed(double now) const;

    int m_TapCount = 0;
    double m_PressedTime = 0;
    double m_ReleasedTime = 0;
    Vec2 m_PressedPos{0, 0};
};

/// A phone pinches with two fingers.
class MobileInputController : public InputBaseController {
public:
    using InputBaseController::InputBaseController;

    void ScaleUpdate(const std::vector<Vec2>& touches);
};

/// A desktop pinches with Alt held, from the first click to a later one.
class PCInputController : public InputBaseController {
public:
    using InputBaseController::InputBaseController;

    void ScaleUpdate();
};

}  // namespace MapControl

}  // namespace Ovlo
