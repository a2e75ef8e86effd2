/*
 * Runs the map camera: each frame goes to a lock, a scripted move, a scripted zoom or the player's
 * input, in that order of precedence. Moves from all of these end in one clamping step, which
 * tests the view's four corners against the allowed areas and remembers for each corner where it
 * last lay. When the position has changed in a frame left to the player, the view is compared with
 * the field's ends, which stops the coasting there and informs the listener. Start-up must fit the
 * camera's size first, because the areas, the default size and the first clamp depend on it.
 */
#include "field/camera/MapCameraController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/Helper.h"

namespace Ovlo {

const RegisterComponents<MapCameraController> registered;

namespace {

/// Half of one field, which every screen must show.
constexpr float MIN_HALF_WIDTH = 3.75f;
constexpr float REFERENCE_ASPECT = 750.f / 1334;
/// A clamped view may miss the field's end by a rounding error.
constexpr float EDGE_TOLERANCE = 0.01f;
/// Upper left, upper right, lower left, lower right.
const std::array<Vec2, 4> CORNERS{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

/// The shape of what the camera draws: the screen, or the band that a wide screen frames.
float Aspect(const Camera& camera) {
    const Vec2 pixels = camera.PixelRect().Size();
    return pixels.x / pixels.y;
}

/// The shortest way from the point into one of the areas.
Vec2 WayInto(const std::vector<MapRect>& areas, Vec2 point) {
    const auto way = [&](const MapRect& area) { return area.Clamp(point) - point; };
    // The list must not be empty, as there is no smallest element to take; the caller checks that.
    // The result is zero for a point that already lies in one of the areas.
    return way(std::ranges::min(areas, {}, [&](const MapRect& area) { return Length(way(area)); }));
}

void Show(const Ref<GameObject>& mark, bool isShown) {
    if (mark) {
        mark->SetActive(isShown);
    }
}

void Place(const Ref<GameObject>& mark, Vec2 position) {
    if (mark) {
        mark->SetWorldPosition(position);
    }
}

}  // namespace

void MapCameraController::OnStarted() {
    SettingCamera();
    for (MapRect& area : MapRects) {
        // The ratio reads the camera's size, so this has to follow the fitting of the camera. A
        // size of 7.5 makes the areas 7.5 / 6.67, or about 1.12 times, as high.
        area.Init(GetScalingRatio(*m_Camera));
    }
    SetActiveMarks(false);
    Show(touchMarkRoot, m_MarkDispFlg);
    if (Helper::GetAndroidVersion() > 0) {
        playerController = std::make_unique<MobileInputController>(*this);
    } else {
        playerController = std::make_unique<PCInputController>(*this);
    }
    // Taken after the fitting, so that a return to the default size still shows the whole field's
    // width on a narrow screen.
    defaultOrthogaraphicSize = m_Camera->orthographicSize;
    MoveTo(DEFAULT_CAMERA_POS);
}

void MapCameraController::SettingCamera() {
    // The size is half the view's height, and times the aspect it gives half the width. At an
    // aspect of 0.5, 6.67 gives only 3.335, so the size becomes 3.75 / 0.5 = 7.5. Wider screens
    // keep the size they have.
    if (Aspect(*m_Camera) * DEFULT_CAMERA_SIZE < MIN_HALF_WIDTH) {
        m_Camera->orthographicSize = MIN_HALF_WIDTH / Aspect(*m_Camera);
    }
}

void MapCameraController::OnUpdate() {
    // The lock is tested first, so a script does not advance while it is set and later resumes
    // where it stopped.
    if (MoveLock || StepScript()) {
        return;
    }
    playerController->InputUpdate();
    // The old position starts out empty, which differs from any position, so the first frame that
    // gets here reports the boundaries even if nothing moved. A scripted move is noticed in the
    // first frame after it ends.
    if (std::exchange(oldCameraPos, GetWorldPosition()) != GetWorldPosition()) {
        DetectBoundary();
    }
}

bool MapCameraController::StepScript() {
    // A zoom requested during a move waits until the move is over, and its time does not run
    // meanwhile.
    if (forceMoveTo) {
        if (forceMoveTo->Step(*this)) {
            // The move and its callback are both cleared before the callback runs, so a callback
            // may start the next move without having it wiped out here.
            forceMoveTo.reset();
            std::exchange(onMoveToOver, nullptr)();
        }
        return true;
    }
    if (forceScaleTo) {
        if (forceScaleTo->Step(*m_Camera)) {
            forceScaleTo.reset();
            std::exchange(onScaleToOver, nullptr)();
        }
        return true;
    }
    return false;
}

void MapCameraController::DetectBoundary() {
    const Rect view = m_Camera->View();
    // With the field's left end at -10, a view that starts at -9.995 counts as having arrived.
    // Both flags are true when the view is as wide as the field.
    const bool atMin = view.min.x <= fieldMinMax.min + EDGE_TOLERANCE;
    const bool atMax = view.max.x >= fieldMinMax.max - EDGE_TOLERANCE;
    if (atMin || atMax) {
        playerController->ResetVector();
    }
    boundaryDetectionDelegate(atMin, atMax);
}

void MapCameraController::ForceMoveToImmediate(Vec2 wpos, float size) {
    // The size goes first because the clamp in the move works with the view's extent. Zero or less
    // keeps the present size.
    if (size > 0) {
        m_Camera->orthographicSize = size;
    }
    MoveTo(wpos);
}

void MapCameraController::ForceMoveTo(std::optional<CameraTarget> target, float delay, float lerp,
                                      NoParameterDel onMoveOver) {
    if (!target) {
        Log::Error("ForceMoveTo CameraTarget = null Error!");
        // Without a target no move starts, but the callback still runs, so that a sequence waiting
        // for it can go on.
        return onMoveOver();
    }
    // A new request replaces a move under way, along with its callback, which then does not run.
    forceMoveTo.emplace(GetWorldPosition(), *target, delay, lerp);
    onMoveToOver = std::move(onMoveOver);
}

void MapCameraController::ForceScaleTo(float size, float time, NoParameterDel onMoveOver) {
    forceScaleTo.emplace(m_Camera->orthographicSize, size, time);
    onScaleToOver = std::move(onMoveOver);
}

Vec2 MapCameraController::ClampByAllArea(Vec2 newPos, const ParameterDel<Vec2>& onClampedCallback) {
    const Vec2 half = m_Camera->View().Size() / 2.f;
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        // Uses the position as corrected by the corners before it. In an area from -10 to 10, a
        // view of half width 3.75 asked to go to 8 has its right corner at 11.75; it is pulled
        // back by 1.75 to 6.25, and the corners below then need no more.
        const Vec2 corner = newPos + half * CORNERS[i];
        const auto holds = [&](const MapRect& area) { return area.IsInRect(corner); };
        std::vector<MapRect>& last = _cornerInfo[i].LastMapRects;
        if (std::ranges::any_of(MapRects, holds)) {
            // The memory is renewed while the corner is inside and kept while it is outside, so a
            // corner is drawn back to where it came from and not into some unconnected area.
            last.clear();
            std::ranges::copy_if(MapRects, std::back_inserter(last), holds);
        } else if (!last.empty()) {
            newPos += WayInto(last, corner);
            onClampedCallback(newPos);
        } else if (!MapRects.empty()) {
            // Reached when this corner has not yet been in any area, so there is nothing to pull
            // it back to; only the left side is limited. With no areas at all, the position passes
            // unchanged.
            Log::Error(Format("the view is outside the camera's areas: {0}", FallbackLeftBound()));
            newPos.x = std::max(newPos.x, FallbackLeftBound());
        }
    }
    return newPos;
}

float MapCameraController::FallbackLeftBound() const {
    return MapRects.front().RectRange().Center().x -
           REFERENCE_ASPECT / Aspect(*m_Camera) * m_Camera->orthographicSize;
}

void MapCameraController::SetIsMarkDebugMode(bool isOn) {
    m_IsMarkDebugMode = isOn;
    if (!isOn) {
        SetActiveMarks(false);
    }
}

void MapCameraController::SetActiveMarks(bool isActive) {
    for (const Ref<GameObject>& mark : {touchMark1, touchMark2, symmetryTouchMark}) {
        Show(mark, isActive);
    }
}

void MapCameraController::ShowDragMarks(bool isShown) {
    // In debug mode the gestures leave the marks' visibility alone, so they stay as they were set
    // when a finger lifts.
    if (!m_IsMarkDebugMode) {
        Show(touchMark1, isShown);
        Show(symmetryTouchMark, isShown);
    }
}

void MapCameraController::PlaceDragMarks(Vec2 finger, Vec2 mirrored) {
    Place(touchMark1, finger);
    if (IsEnableSymmetryMark) {
        Place(symmetryTouchMark, mirrored);
    }
}

void MapCameraController::PlacePinchMark(Vec2 finger) {
    Place(touchMark2, finger);
}

}  // namespace Ovlo
