/*
 * Checks how the map camera keeps its view inside a field 15 units wide, on phone and tablet
 * screens. Start restarts the engine at a given screen size and builds a new camera; the tests
 * then move it by script or by finger and compare its position, its view and the ends it reports.
 */
#include "field/camera/MapCameraController.h"
#include "support/EngineTest.h"

namespace Ovlo {

namespace {

class MapCamera : public EngineTest {
protected:
    /// A field from -3.75 to 11.25, seen from its middle. `widestAspect` frames the view.
    void Start(Vec2 screen, float widestAspect = 0) {
        Restart({}, screen);
        camera = Build(R"(
Camera: {widestAspect: )" +
                       std::to_string(widestAspect) + R"(}
MapCameraController:
  m_Camera: .
  DEFAULT_CAMERA_POS: [3.75, 0]
  MapRects: [{center: [3.75, 0], size: [15, 13.341]}]
)")
                     ->GetComponent<MapCameraController>();
        camera->SetFieldMinMax({-3.75f, 11.25f});
        // The delegate writes into the fixture, so a test reads in `ends` what was last reported.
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
    // The view is at least 7.5 wide and 13.34 high. 750x1334 fits both exactly; the narrower
    // 1080x2400 keeps the width; 1536x2048 keeps the height and so shows 13.34 * 0.75 = 10.005.
    for (const auto& [screen, width] : {std::pair{Vec2(750, 1334), 7.5f},
                                        {Vec2(1080, 2400), 7.5f},
                                        {Vec2(1536, 2048), 10.005f}}) {
        SCOPED_TRACE(screen.x);
        Start(screen);
        // Far past the end and off the middle line: x stops half a view inside the field, 0 for a
        // width of 7.5, and y goes back to 0.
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

TEST_F(MapCamera, AFramedViewShowsOneWholeAreaOnEveryScreen) {
    struct Case {
        Vec2 screen;
        Rect band;
    };
    // Only the last screen is wider than 750:1334. Its band is 2048 * 750 / 1334 = 1151.4 wide,
    // which leaves 192.3 at each side; the edges 192.3 and 1343.7 are cut to whole pixels.
    const Case cases[] = {
        {{750, 1334}, {{0, 0}, {750, 1334}}},
        {{1080, 2400}, {{0, 0}, {1080, 2400}}},
        {{1536, 2048}, {{192, 0}, {1343, 2048}}},
    };
    for (const auto& [screen, band] : cases) {
        SCOPED_TRACE(screen.x);
        Start(screen, 750.f / 1334);
        const Camera& view = camera->GetCamera();
        EXPECT_EQ(Length(view.PixelRect().min - band.min) + Length(view.PixelRect().max - band.max),
                  0);
        for (const float end : {-50.f, 50.f}) {
            camera->ForceMoveToImmediate({end, 0});
            Step();
            // The right end is 11.25 - 7.5 = 3.75, the same on each screen because the framed view
            // is 7.5 wide.
            const float left = end < 0 ? -3.75f : 3.75f;
            EXPECT_NEAR(view.View().min.x, left, 0.01f);
            EXPECT_NEAR(view.View().max.x, left + 7.5f, 0.01f);
            EXPECT_LT(Length(view.ScreenToWorldPoint(band.Center()) - camera->GetWorldPosition()),
                      0.001f);
        }
    }
}

TEST_F(MapCamera, ADragCoastsUntilATapStopsItAndALockIgnoresIt) {
    Start({750, 1334});
    // The finger goes left, so the camera goes right, by up to 2.5 units from 3.75. The end at 7.5
    // leaves it room to coast.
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
    // A move without a target still takes its turn and calls back.
    camera->ForceMoveTo(std::nullopt, 0, 0.1f, [&] { calls += "none "; });
    camera->ForceMoveTo(CameraTarget{{6, 0}}, 0.5f, 0.1f, [&] { calls += "move "; });
    camera->ForceScaleTo(4, 1, [&] { calls += "zoom"; });
    // The drag would pull the camera left of 3.75, but it is ignored while the script runs.
    Drag({250, 600}, {500, 600});
    EXPECT_EQ(X(), 3.75f);
    RunFor(6);
    EXPECT_NEAR(X(), 6, 0.01);
    EXPECT_FLOAT_EQ(camera->GetCamera().orthographicSize, 4);
    // One string proves both the order and that no callback came twice.
    EXPECT_EQ(calls, "none move zoom");
}

}  // namespace

}  // namespace Ovlo
