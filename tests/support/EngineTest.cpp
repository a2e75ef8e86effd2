/*
 * Runs the engine headless for a test, with a temporary home folder that lasts over restarts.
 * Steps and input go through whole frames, and faults logged on the way are gathered; those not
 * taken by the test fail it at the end.
 */
#include "support/EngineTest.h"

#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Stage.h"
#include "main/Game.h"
#include "pack/Documents.h"
#include "support/SourceFolder.h"

namespace Ovlo {

using Type = InputEvent::Type;

EngineTest::EngineTest() : home(Files::CreateTemporaryFolder()) {
    // Set before the first start, so faults while starting are gathered too.
    Log::SetFaultHandler([this](std::string_view fault) { faults.emplace_back(fault); });
    Restart();
}

EngineTest::~EngineTest() {
    Files::SimulateDiskError(0);
    // The engine goes before the handler and the folder, since it may still log or write while
    // closing.
    engine.reset();
    Log::SetFaultHandler(nullptr);
    Files::Remove(home);
    EXPECT_EQ(faults, std::vector<std::string>());
}

void EngineTest::Restart(const std::function<void(Ports&)>& adjust, Vec2 screen) {
    // The old engine must be gone before the next is built on the same folder.
    engine.reset();
    GameOptions options;
    options.home = home;
    Ports ports = Ports::Headless(screen);
    if (adjust) {
        adjust(ports);
    }
    engine = std::make_unique<Engine>(options.Info(), std::move(ports), 1);
    Game::Wire();
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) {
        engine->RunFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    // The small allowance keeps rounding from adding a frame.
    for (const double end = Time::RealtimeSinceStartup() + seconds - 1e-4;
         Time::RealtimeSinceStartup() < end;) {
        Step();
    }
}

void EngineTest::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    Step();
}

void EngineTest::Tap(Vec2 screenPoint) {
    Drag(screenPoint, screenPoint);
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
    Send({Type::PointerDown, from});
    // Quarters are exact in a float, so the last move lands on the target. A tap has equal ends
    // and sends no move.
    for (float share = 0.25f; from != to && share <= 1; share += 0.25f) {
        Send({Type::PointerMove, Lerp(from, to, share)});
    }
    Send({Type::PointerUp, to});
}

Vec2 EngineTest::CenterOf(const GameObject& widget) {
    return LocalToScreen(widget) * widget.LocalRect().Center();
}

Ref<GameObject> EngineTest::Build(const std::string& yaml, Ref<GameObject> parent) {
    Pack::Documents documents(SourceFolder() + "/assets");
    const Value node = documents.Resolve(Pack::Node::Parse(yaml, "test.yaml")).ToValue();
    return Template(Resources::Archive(), std::make_shared<Value>(node), "test.yaml")
        .Instantiate(parent);
}

std::string EngineTest::PreferenceOnDisk(std::string_view key) const {
    // A missing file, broken text or absent key all give an empty string.
    const std::optional<Value> file =
        Value::FromJson(Files::Read(home + "/preferences.json").value_or(""));
    return file && file->IsMap() && !(*file)[key].IsNull() ? (*file)[key].ToJson() : "";
}

std::vector<std::string> EngineTest::TakeFaults() {
    // Leaves the list empty, so expected faults do not fail the destructor's check.
    return std::exchange(faults, {});
}

}  // namespace Ovlo
