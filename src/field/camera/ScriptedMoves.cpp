/*
 * Advances a camera move or zoom by one frame per call and tells the caller when its time is up.
 * The move closes a fixed share of the remaining distance in each frame, whereas the zoom computes
 * its size from the elapsed time.
 */
#include "field/camera/ScriptedMoves.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "field/camera/MapCameraController.h"

namespace Ovlo {

namespace {

constexpr float DEFAULT_TIME = 3;
constexpr float SIZE_LERP = 0.05f;
/// A move shorter than this is hurried along by so many seconds a frame.
constexpr float SHORT_MOVE = 0.1f;
constexpr float HURRY = DEFAULT_TIME * 0.06f;

}  // namespace

bool ForceMoveTo::Step(MapCameraController& controller) {
    m_NowTime += Time::DeltaTime();
    // The delay is part of the three seconds: with half a second of it, 2.5 remain for moving.
    if (m_NowTime > m_StartDelay) {
        controller.MoveTo(Lerp(controller.GetWorldPosition(), m_Target.Pos, m_Lerp));
        if (m_Target.Size > 0) {
            float& size = controller.GetCamera().orthographicSize;
            size = Lerp(size, m_Target.Size, SIZE_LERP);
        }
    }
    if (Length(m_Target.Pos - m_StartPos) < SHORT_MOVE) {
        // At 0.18 seconds extra a frame, such a move is over after at most 17 frames.
        m_NowTime += HURRY;
    }
    return m_NowTime > DEFAULT_TIME;
}

ForceScaleTo::ForceScaleTo(float fromSize, float toSize, float time)
    : origanalScale(fromSize), targetScale(toSize), scaleToTime(time > 0 ? time : DEFAULT_TIME) {}

bool ForceScaleTo::Step(Camera& camera) {
    nowTime += Time::DeltaTime();
    if (targetScale > 0) {
        // The angle runs from 0 to a quarter turn. Halfway, the cosine's fourth power is 0.25, so
        // 75% of the change is already done.
        const float angle = Clamp01(nowTime / scaleToTime) * std::numbers::pi_v<float> / 2;
        camera.orthographicSize =
            Lerp(origanalScale, targetScale, 1 - std::pow(std::cos(angle), 4.f));
    }
    return nowTime > scaleToTime;
}

}  // namespace Ovlo
