#include "app/AppControl.h"
#include "support/EngineTest.h"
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

}  // namespace
}  // namespace Ovlo
