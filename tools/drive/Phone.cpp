/*
 * Runs the game without a screen or a real clock, and gives scripts and the monkey their hands on
 * it. Boot builds a Game on headless ports with a VirtualClock and a watching Network; input
 * methods push events and advance frames through Step. Faults that the game logs are gathered in
 * `faults` and raised by ThrowFaults after a frame, a restart or the shutdown. Step also records
 * the frame times that TakeStats sums up.
 */
#include "drive/Phone.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <utility>

#include "drive/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Value.h"
#include "engine/device/Memory.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/widgets/InputField.h"
#include "model/Deployment.h"

namespace Ovlo::Drive {

namespace {

using Type = InputEvent::Type;

constexpr int DRAG_FRAMES = 10;

// Processor time of this thread, so waiting and other programs do not count. 2 seconds and 500
// nanoseconds give 2,000,000.5.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

}  // namespace

Phone::Phone(const GameOptions& options, std::int64_t unixMicroseconds) : options(options) {
    Deployment::Current() = Deployment::Load(options.DeploymentFile());
    Boot(unixMicroseconds);
    // Faults are gathered here, not thrown, so no exception passes through the code that reports
    // them.
    Log::SetFaultHandler([this](std::string_view fault) { faults += "\n  " + std::string(fault); });
}

Phone::~Phone() {
    // The game ends while the handler is still set. The handler holds `this` and so has to be
    // removed before the phone is gone.
    game.reset();
    Log::SetFaultHandler(nullptr);
}

void Phone::Boot(std::int64_t unixMicroseconds) {
    Ports ports = Ports::Headless(options.ScreenSize());
    ports.clock = std::make_unique<VirtualClock>(unixMicroseconds);
    auto watched = std::make_unique<Network>(std::move(ports.http));
    // The game will own the network, so this pointer is good only as long as that game. A restart
    // brings a new Network, with no waiting faults and nothing in `sent`.
    network = watched.get();
    ports.http = std::move(watched);
    game = std::make_unique<Game>(options, std::move(ports));
}

void Phone::Restart() {
    // Read before the game is destroyed, so that the new clock carries on from the old one's time.
    const std::int64_t now = Clock::Get().UnixMicroseconds();
    game.reset();
    Boot(now);
    ThrowFaults();
}

void Phone::Skip(double seconds) {
    // The clock leaps in one go, and the single step after it lets the game meet the whole gap in
    // one frame.
    Clock::Get().Sleep(seconds);
    Step();
}

void Phone::Step() {
    if (Application::IsQuitting()) {
        throw Failure("the game has quit");
    }
    // Asked before the frame, which may itself finish the loading. Such frames are left out of the
    // times, where they would distort the percentiles.
    const bool loadsScene = World::Get().IsLoading();
    const double start = ThreadMicroseconds();
    game->engine.RunFrame();
    if (!loadsScene) {
        frameMicroseconds.push_back(float(ThreadMicroseconds() - start));
    }
    ThrowFaults();
}

void Phone::Shutdown() {
    game.reset();
    ThrowFaults();
}

void Phone::ThrowFaults() {
    if (toleratesFaults && !faults.empty()) {
        // The exchange empties `faults`, so a tolerated fault is printed once and the check below
        // finds nothing to throw.
        std::cerr << "the game reported a fault:" << std::exchange(faults, {}) << "\n";
    }
    if (!faults.empty()) {
        throw Failure("the game reported a fault:" + std::exchange(faults, {}));
    }
}

void Phone::Run(double seconds) {
    // The small allowance keeps rounding from costing an extra frame: after 0.99995 of 1 second
    // the run is over.
    const double end = Time::RealtimeSinceStartup() + seconds - 1e-4;
    while (Time::RealtimeSinceStartup() < end) {
        Step();
    }
}

bool Phone::RunUntil(const std::function<bool()>& condition) {
    const double end = Time::RealtimeSinceStartup() + PATIENCE_SECONDS;
    // The condition comes before the time limit, so one that already holds takes no frame, and the
    // last frame's outcome still counts.
    while (!condition()) {
        if (Time::RealtimeSinceStartup() > end) {
            return false;
        }
        Step();
    }
    return true;
}

void Phone::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    Step();
}

void Phone::Tap(Vec2 point) {
    Send({Type::PointerDown, point});
    Send({Type::PointerUp, point});
}

void Phone::Drag(Vec2 from, Vec2 to) {
    Send({Type::PointerDown, from});
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Moves go from a tenth of the way to the whole, so the last one lies on `to` before the
        // release.
        Send({Type::PointerMove, Lerp(from, to, float(frame) / DRAG_FRAMES)});
    }
    Send({Type::PointerUp, to});
}

void Phone::Press(Key key) {
    // Both events fall into one frame, unlike a tap, whose press and release get a frame each.
    Input::Get().Push({.type = Type::KeyDown, .key = key});
    Send({.type = Type::KeyUp, .key = key});
}

void Phone::Erase(const InputField& field) {
    Press(Key::End);
    // Counts characters, not bytes: "はな" takes 6 bytes but two presses. The count is taken once,
    // before the text shrinks.
    for (std::size_t left = DecodeUtf8(field.Text()).size(); left > 0; --left) {
        Press(Key::Backspace);
    }
}

void Phone::SavePicture(const std::string& path) {
    if (!(std::ofstream(path, std::ios::binary) << Rasterize(Stage::Get().Draw()).ToPng())) {
        throw Failure("cannot write " + path);
    }
}

std::string Phone::TakeStats() {
    // Taking the times also empties the list, so the next call covers only later frames.
    std::vector<float> times = std::exchange(frameMicroseconds, {});
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t percent) {
        // Rounds down to a sample that exists: of 201 sorted times, 99 percent picks index 198 and
        // 100 percent the last, 200. No samples give 0, which also avoids the unsigned wrap of
        // size less one.
        return times.empty() ? 0 : int(times[(times.size() - 1) * percent / 100]);
    };
    return Value(Value::Map{{"frames", Time::FrameCount()},
                            {"objects", World::Get().CountObjects()},
                            {"draw_calls", Stage::Get().Draw().Batches().size()},
                            {"frame_us_p50", percentile(50)},
                            {"frame_us_p99", percentile(99)},
                            {"frame_us_max", percentile(100)},
                            {"rss_kib", MemoryCounters::Read().resident / 1024}})
        .ToJson();
}

}  // namespace Ovlo::Drive
