#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Ovlo {

/// A headless engine with the game's resources, an empty scene and a home of its own. A fault that
/// the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts afresh on the same home, after `adjust` has had its way with the ports.
    void Restart(const std::function<void(Ports&)>& adjust = {}, Vec2 screen = {750, 1334});

    /// Frames last a thirtieth of a second, unless the game sets another rate.
    void Step(int frames = 1);
    void RunFor(double seconds);
    void Send(InputEvent event);
    void Tap(Vec2 screenPoint);
    void Tap(const GameObject& widget) { Tap(CenterOf(widget)); }
    void Drag(Vec2 from, Vec2 to);
    static Vec2 CenterOf(const GameObject& widget);

    /// Builds a template that is written in the test. It may `use` the project's templates
    /// ("ui/parts/Slider") and name the pictures that are among the resources.
    Ref<GameObject> Build(const std::string& yaml, Ref<GameObject> parent = {});

    std::vector<std::string> TakeFaults();

    /// A preference as its file holds it now, which is what a kill would leave, as JSON; empty when
    /// the file lacks it.
    std::string PreferenceOnDisk(std::string_view key) const;

    std::string home;
    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> faults;
};

}  // namespace Ovlo
