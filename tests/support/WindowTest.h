#pragma once

#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "ui/WindowBase.h"

namespace Ovlo {

/// An engine with the common tools and a window manager, but none of the game's scenes.
class WindowTest : public EngineTest {
protected:
    /// `adjust` may replace the ports.
    explicit WindowTest(const std::function<void(Ports&)>& adjust = {}) {
        if (adjust) {
            Restart(adjust);
        }
        World::Get().LoadScene("CommonTools");
        windows = Build("use: ui/parts/UIRoot")->GetComponent<BaseUIManager>();
        windows->Init();
        Step();
    }

    /// Taps the object of that name.
    void Press(std::string_view name) { Tap(*windows->Owner().FindDescendant(name)); }

    Ref<BaseUIManager> windows;
};

}  // namespace Ovlo
