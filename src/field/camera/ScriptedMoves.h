#pragma once

#include "field/camera/MapRect.h"
#include "foundation/Delegates.h"

namespace Ovlo {

class Camera;

inline namespace MapControl {

class MapCameraController;

/// Eases the camera towards a target for three seconds; less when it is there already.
class ForceMoveTo {
public:
    ForceMoveTo(Vec2 start, CameraTarget target, float delay, float lerp)
        : m_StartPos(start), m_Target(target), m_StartDelay(delay), m_Lerp(lerp) {}

    /// True once it is over.
    bool Step(MapCameraController& controller);

private:
    Vec2 m_StartPos;
    CameraTarget m_Target;
    float m_StartDelay;
    float m_Lerp;
    float m_NowTime = 0;
};

/// Zooms to a size, fast at first and gently at the end.
class ForceScaleTo {
public:
    ForceScaleTo(float fromSize, float toSize, float time);

    /// True once it is over.
    bool Step(Camera& camera);

private:
    float origanalScale;
    float targetScale;
    float scaleToTime;
    float nowTime = 0;
};

}  // namespace MapControl

}  // namespace Ovlo
