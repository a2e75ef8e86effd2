#include "app/AppControl.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "field/camera/MapCameraController.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {
namespace {

struct NotchedDisplay : HeadlessDisplay {
    NotchedDisplay(Vec2 size, float notch) : HeadlessDisplay(size), notch(notch) {}
    Rect SafeArea() const override { return {{0, 0}, Size() - Vec2(0, notch)}; }

    float notch;
};

using ScreenFit = EngineTest;

TEST_F(ScreenFit, TheReferenceFitsEveryScreenAndItsSafeArea) {
    struct Case {
        Vec2 screen;
        float notch;
        Vec2 panel;
        float scale;
    };
    const Case cases[] = {
        {{750, 1334}, 0, {750, 1334}, 1},
        {{1536, 2048}, 0, {1000.5f, 1334}, 1},
        {{1080, 2400}, 100, {750, 1666.67f}, 1},
        {{750, 1400}, 100, {750 + 34, 1400}, 1300.f / 1334},
    };
    for (const Case& each : cases) {
        Restart([&](Ports& ports) {
            ports.display = std::make_unique<NotchedDisplay>(each.screen, each.notch);
        });
        const auto windows = Build("use: ui/parts/UIRoot")->GetComponent<BaseUIManager>();
        windows->Init();
        const Ref<GameObject> panel = windows->CanvasDic(UICanvas::Header);
        EXPECT_LT(Length(panel->Size() - each.panel), 0.1f);
        EXPECT_FLOAT_EQ(panel->scale.x, each.scale);
        EXPECT_FLOAT_EQ(AppControl::Instance()->CenterPos().y,
                        -each.notch * AppControl::Instance()->Scale() - 20);
    }
}

/// The first object along that path of names, each below the one before, in any scene.
Ref<GameObject> Find(const std::string& path) {
    for (const auto& root : World::Get().Roots()) {
        Ref<GameObject> found(root.get());
        std::size_t start = 0;
        while (found && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            found = found->FindDescendant(path.substr(start, end - start));
            start = end + 1;
        }
        if (found) {
            return found;
        }
    }
    return {};
}

/// Where an object lies on the screen, in pixels from the bottom left.
Rect OnScreen(const std::string& path) {
    const Ref<GameObject> object = Find(path);
    return object ? LocalToScreen(*object).Bounds(object->LocalRect()) : Rect();
}

/// The game on the reference screen, the commonest phone's and a tablet's.
class TallScreens : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    TallScreens() : screen(GetParam()), unit(std::min(screen.x / 750, screen.y / 1334)) {
        options.screen = screen;
        EnterField("player rich");
    }

    bool Covers(const Rect& rect) const {
        return rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= screen.x &&
               rect.max.y >= screen.y;
    }

    Vec2 screen;
    /// Pixels per reference unit.
    float unit;
};

INSTANTIATE_TEST_SUITE_P(Screens, TallScreens,
                         testing::Values(Vec2(750, 1334), Vec2(1080, 2400), Vec2(1536, 2048)),
                         [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

// Each whole-screen window keeps its back button, and the sheet its lists lie on, as far above the
// bottom, and its awning as far below the top, as on the reference screen, however tall the screen
// is; and its background covers it all.
TEST_P(TallScreens, WholeScreenWindowsKeepTheirEdgesAndCoverTheScreen) {
    struct Window {
        std::string opener, name, background;
        float buttonAboveBottom;
        float sheetAboveBottom;
        float awningBelowTop;
    };
    const Window windows[] = {
        {"FooterWindow/shopButton", "ShopWindow", "wall", 27, 142, 193},
        {"FooterWindow/itemListButton", "InventoryWindow", "wall", 27, 142, 193},
        {"FooterWindow/postButton", "PostWindow", "backdrop", 33, 0, 0},
        {"FooterWindow/albumButton", "AlbumWindow", "backdrop", 23, 0, 0},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        Play("tap " + window.opener + "\nwait " + window.name + "\ngone fadeImage");
        const Rect button = OnScreen(window.name + "/closeButton");
        EXPECT_NEAR(button.min.y / unit, window.buttonAboveBottom, 1);
        if (window.sheetAboveBottom > 0) {
            EXPECT_NEAR(OnScreen(window.name + "/middleObject").min.y / unit,
                        window.sheetAboveBottom, 1);
        }
        EXPECT_TRUE(Covers(OnScreen(window.name + "/" + window.background)));
        if (window.awningBelowTop > 0) {
            const Rect awning = OnScreen(window.name + "/awning");
            EXPECT_NEAR((screen.y - awning.min.y) / unit, window.awningBelowTop, 1);
        }
        Play("tap " + window.name + "/closeButton\ngone " + window.name +
             "\nwait FooterWindow/shopButton");
    }
}

// On every screen the field shows one area whole and nothing of the next: a tablet's wider screen
// frames the view to the area's shape, and the frame covers the rest and takes its taps.
TEST_P(TallScreens, TheFieldShowsOneWholeAreaOnEveryScreen) {
    const Camera& camera = World::Get().FindFirst<MapCameraController>()->GetCamera();
    EXPECT_NEAR(camera.View().min.x, -3.75f, 0.01f);
    EXPECT_NEAR(camera.View().max.x, 3.75f, 0.01f);
    const Rect band = camera.PixelRect();
    const Rect left = OnScreen("fieldFrame/left");
    const Rect right = OnScreen("fieldFrame/right");
    EXPECT_NEAR(left.max.x, band.min.x, 1);
    EXPECT_NEAR(right.min.x, band.max.x, 1);
    EXPECT_LE(left.min.x, 0);
    EXPECT_GE(right.max.x, screen.x);
    const bool isFramed = band.Size().x < screen.x;
    EXPECT_EQ(isFramed, screen.x == 1536);
    if (isFramed) {
        EXPECT_NEAR(band.Center().x, screen.x / 2, 1);
        const auto hits = Stage::Get().Raycast({band.min.x / 2, screen.y / 2});
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->Parent()->name, "fieldFrame");
    }
}

}  // namespace
}  // namespace Ovlo
