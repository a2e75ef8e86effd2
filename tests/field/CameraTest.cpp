#include "field/camera/MapCameraController.h"
#include "support/EngineTest.h"

namespace Ovlo {

namespace {

class MapCamera : public EngineTest {
protected:
    /// A field from -3.75 to 11.25, seen from its middle.
    void Start(Vec2 screen) {
        Restart({}, screen);
        camera = Build(R"(
components: [Camera]
MapCameraController:
  m_Camera: .
  DEFAULT_CAMERA_POS: [3.75, 0]
  MapRects: [{center: [3.75, 0], size: [15, 13.341]}]
)")
                     ->GetComponent<MapCameraController>();
        camera->SetFieldMinMax({-3.75f, 11.25f});
        camera->SetBoundaryDetectionDelegate([this](bool atMin, bool atMax) {
            ends = {atMin, atMax};
        });
        Step();
    }

    float X() const { return camera->GetWorldPosition().x; }

    Ref<MapCameraController> camera;
    std::pair<bool, bool> ends;
};

TEST_F(MapCamera, EveryScreenShowsAWholeFieldAndFindsBothEnds) {
    for (const auto& [screen, width] : {std::pair{Vec2(750, 1334), 7.5f},
                                        {Vec2(1080, 2400), 7.5f},
                                        {Vec2(1536, 2048), 10.005f}}) {
        SCOPED_TRACE(screen.x);
        Start(screen);
        camera->ForceMoveToImmediate({-50, 9});
        Step();
        EXPECT_NEAR(X(), -3.75f + width / 2, 0.001);
        EXPECT_NEAR(camera->GetWorldPosition().y, 0, 0.001);
        EXPECT_EQ(ends, std::pair(true, false));
        camera->ForceMoveToImmediate({50, 0});
        Step();
        EXPECT_NEAR(X(), 11.25f - width / 2, 0.001);
        EXPECT_EQ(ends, std::pair(false, true));
    }
}

TEST_F(MapCamera, ADragCoastsUntilATapStopsItAndALockIgnoresIt) {
    Start({750, 1334});
    Drag({500, 600}, {250, 600});
    const float released = X();
    Step(3);
    EXPECT_GT(released, 5);
    EXPECT_GT(X(), released);

    Tap(Vec2(300, 600));
    const float stopped = X();
    RunFor(1);
    EXPECT_EQ(X(), stopped);

    camera->MoveLock = true;
    Drag({250, 600}, {500, 600});
    EXPECT_EQ(X(), stopped);
}

TEST_F(MapCamera, AScriptedMoveAndZoomRunInTurnAndCallBackOnce) {
    Start({750, 1334});
    std::string calls;
    camera->ForceMoveTo(std::nullopt, 0, 0.1f, [&] { calls += "none "; });
    camera->ForceMoveTo(CameraTarget{{6, 0}}, 0.5f, 0.1f, [&] { calls += "move "; });
    camera->ForceScaleTo(4, 1, [&] { calls += "zoom"; });
    Drag({250, 600}, {500, 600});
    EXPECT_EQ(X(), 3.75f);
    RunFor(6);
    EXPECT_NEAR(X(), 6, 0.01);
    EXPECT_FLOAT_EQ(camera->GetCamera().orthographicSize, 4);
    EXPECT_EQ(calls, "none move zoom");
}

}  // namespace

}  // namespace Ovlo
