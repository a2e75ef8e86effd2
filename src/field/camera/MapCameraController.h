#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"
#include "field/camera/InputControllers.h"
#include "field/camera/MapRect.h"
#include "field/camera/ScriptedMoves.h"
#include "foundation/Delegates.h"

namespace Ovlo {

inline namespace MapControl {

/// The field's camera. The player pans it by dragging, a script may move or lock it, and whatever
/// moves it, all four corners of the view stay inside `MapRects`.
class MapCameraController : public Component {
public:
    static constexpr float DEFULT_CAMERA_SIZE = 6.67f;

    /// While it is set, neither the player nor a scripted move has any effect.
    bool MoveLock = false;

    Camera& GetCamera() const { return *m_Camera; }
    Vec2 GetWorldPosition() const { return Owner().WorldPosition(); }
    float DefaultOrthographicSize() const { return defaultOrthogaraphicSize; }
    static float GetScalingRatio(const Camera& camera) {
        return camera.orthographicSize / DEFULT_CAMERA_SIZE;
    }

    /// The field's left and right end, where coasting stops.
    void SetFieldMinMax(PointMinMax extent) { fieldMinMax = extent; }
    /// After each move, the one listener hears whether the view is at the left and the right end.
    void SetBoundaryDetectionDelegate(ParametersDel<bool, bool> callback) {
        boundaryDetectionDelegate = std::move(callback);
    }

    void ForceMoveToImmediate(Vec2 wpos, float size = CameraTarget::KEEP_SIZE);
    void ForceMoveTo(std::optional<CameraTarget> target, float delay = 0.5f, float lerp = 0.1f,
                     NoParameterDel onMoveOver = nullptr);
    void ForceScaleTo(float size, float time, NoParameterDel onMoveOver = nullptr);

    /// Goes as near to that position as the areas allow.
    void MoveTo(Vec2 position) { Owner().SetWorldPosition(ClampByAllArea(position)); }
    void Clamp() { MoveTo(GetWorldPosition()); }
    /// `onClampedCallback` hears of each correction.
    Vec2 ClampByAllArea(Vec2 newPos, const ParameterDel<Vec2>& onClampedCallback = nullptr);

    // Marks that follow the fingers, for debugging. A scene need not have them.
    bool IsMarkDebugMode() const { return m_IsMarkDebugMode; }
    void SetIsMarkDebugMode(bool isOn);
    void SetActiveMarks(bool isActive);
    void ShowDragMarks(bool isShown);
    void PlaceDragMarks(Vec2 finger, Vec2 mirrored);
    void PlacePinchMark(Vec2 finger);
    bool IsEnableSymmetryMark = false;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    struct CornerInfo {
        /// The areas that held the corner when it last lay in any; they pull it back.
        std::vector<MapRect> LastMapRects;
    };

    void SettingCamera();
    bool StepScript();
    void DetectBoundary();
    float FallbackLeftBound() const;

    Ref<Camera> m_Camera;
    /// Every corner of the view must lie in an area from here.
    Vec2 DEFAULT_CAMERA_POS{0, 0};
    std::vector<MapRect> MapRects;

    std::unique_ptr<InputBaseController> playerController;
    float defaultOrthogaraphicSize = DEFULT_CAMERA_SIZE;
    std::array<CornerInfo, 4> _cornerInfo;
    PointMinMax fieldMinMax;
    std::optional<Vec2> oldCameraPos;
    ParametersDel<bool, bool> boundaryDetectionDelegate;

    std::optional<MapControl::ForceMoveTo> forceMoveTo;
    std::optional<MapControl::ForceScaleTo> forceScaleTo;
    NoParameterDel onMoveToOver;
    NoParameterDel onScaleToOver;

    bool m_IsMarkDebugMode = false;
    bool m_MarkDispFlg = false;
    OptionalRef<GameObject> touchMarkRoot;
    OptionalRef<GameObject> touchMark1;
    OptionalRef<GameObject> touchMark2;
    OptionalRef<GameObject> symmetryTouchMark;

    OVLO_DESCRIBE(MapCameraController, (Component), m_Camera, DEFAULT_CAMERA_POS, MapRects,
                  m_IsMarkDebugMode, m_MarkDispFlg, touchMarkRoot, touchMark1, touchMark2,
                  symmetryTouchMark)
};

}  // namespace MapControl

}  // namespace Ovlo
