/*
 * Measures the time and the heap allocations of headless frames with 500 animated sprites and 50
 * labels. The replaced operator new counts into a global, and the benchmark takes the difference
 * across its timed loop. The objects are made from JSON templates and scattered at random before
 * the timing starts.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/bundles/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/text/Strings.h"
#include "main/Game.h"

namespace {
std::int64_t allocations = 0;
}

// Both forms of delete below are replaced along with it, since memory from malloc has to go back
// through free.
void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Ovlo {
namespace {

constexpr const char* SPRITE = R"({
    "SpriteRenderer": {"sprite": "art/kit/knob"},
    "Animator": {"default": "Wobble", "states": {"Wobble": {"loop": true, "tracks": {
        "y": {"0": 0, "0.5": 0.2, "1": 0}, "rotation": {"0": -9, "0.5": 9, "1": -9}}}}}})";
constexpr const char* LABEL =
    R"({"size": [300, 60], "Label": {"text": "のこり<color=red>42</color>分"}})";

// The reach is a half-extent around the parent's origin: {250, 600} puts x between -250 and 250
// and y between -600 and 600.
Ref<GameObject> Make(const char* json, Vec2 reach, Ref<GameObject> parent = {}) {
    Value node = *Value::FromJson(json);
    node.Set("at", ToValue(reach * Vec2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f))));
    return Template(Resources::Archive(), std::make_shared<Value>(node), "").Instantiate(parent);
}

/// A whole frame, up to the list of triangles.
void FiveHundredSpritesAndFiftyLabels(benchmark::State& state) {
    GameOptions options;
    options.home = Files::CreateTemporaryFolder();
    {
        Engine engine(options.Info(), Ports::Headless(options.ScreenSize()), 1);
        const Ref<GameObject> canvas = Make(R"({"Canvas": {}})", {0, 0});
        for (int i = 0; i < 500; ++i) {
            Make(SPRITE, {3.5f, 6});
        }
        for (int i = 0; i < 50; ++i) {
            Make(LABEL, {250, 600}, canvas);
        }
        // Runs one frame before the count is read, so that the work of a first frame stays out of
        // the figures.
        engine.RunFrame();
        const std::int64_t before = allocations;
        for (auto _ : state) {
            engine.RunFrame();
        }
        // A sum over all the iterations of the run, not an average per frame.
        state.counters["allocations"] = double(allocations - before);
    }
    // The engine lives in the inner block, so it has been destroyed by the time its home folder is
    // removed.
    Files::Remove(options.home);
}

BENCHMARK(FiveHundredSpritesAndFiftyLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ovlo
