#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Stage.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/net/curl/CurlHttp.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/video/PlaceholderVideo.h"

namespace Ovlo {

namespace {
constexpr double PAUSED_POLL_SECONDS = 0.5;
}

Ports Ports::Headless(Vec2 screenSize) {
    Ports ports;
    ports.clock = std::make_unique<VirtualClock>();
    ports.display = std::make_unique<HeadlessDisplay>(screenSize);
    ports.audio = std::make_unique<SilentOutput>();
    ports.http = std::make_unique<CurlHttp>(CurlHttp::Pace::WithinFrame);
    ports.services = std::make_unique<HeadlessDeviceServices>();
    ports.video = std::make_unique<HeadlessVideo>();
    return ports;
}

/// Each may use those before it; the world, which holds the game, goes first at the end, and only
/// the work beside the frames, which may read any of them, ends after it.
struct Engine::Subsystems {
    Subsystems(const ApplicationInfo& info, const Display& display)
        : application(info),
          preferences(info.settingsFolder),
          resources(info.dataFolder),
          bundles(info.cacheFolder + "/bundles"),
          font(info.dataFolder + "/font.ttf", info.dataFolder + "/latin.ttf",
               display.KeepsTextures()) {}

    Application application;
    Time time;
    Preferences preferences;
    Resources resources;
    BundleCache bundles;
    Font font;
    AudioMixer mixer;
    Input input;
    Stage stage;
    EventSystem events;
    Scheduler scheduler;
    World world;
    Workers workers;
};

Engine::Engine(ApplicationInfo info, Ports ports, std::uint64_t seed)
    : ports(std::move(ports)),
      subsystems(std::make_unique<Subsystems>(info, *this->ports.display)) {
    Random::Seed(seed);
}

Engine::~Engine() {
    subsystems->world.Shutdown();
    subsystems->application.onShutdown.Invoke();
}

void Engine::RunFrame() {
    WaitForFrame();
    ports.display->Poll(subsystems->input);
    subsystems->input.BeginFrame();
    HandleSystemEvents();
    ports.services->ShowDueNotifications();
    if (isPaused) {
        return;
    }
    Simulate();
    ports.audio->Update();
    // A scene on its way out, or one that only leads to the next, is not worth a picture.
    if (!subsystems->world.IsLoading()) {
        ports.display->Present(subsystems->stage.Draw());
    }
}

void Engine::WaitForFrame() {
    if (isPaused && !subsystems->input.HasQueuedEvents()) {
        ports.display->WaitForInput(PAUSED_POLL_SECONDS);
    }
    // A scene that is on its way does not wait for the frame rate.
    const bool isHurried = subsystems->world.IsLoading() && !isPaused;
    const double due =
        lastFrameAt + (isHurried ? 0 : 1.0 / std::max(1, Application::TargetFrameRate()));
    const double now = ports.clock->SecondsSinceStartup();
    if (now < due) {
        ports.clock->Sleep(due - now);
    }
    lastFrameAt = std::max(now, due);
}

void Engine::HandleSystemEvents() {
    for (const InputEvent& event : Input::Events()) {
        if (event.type == InputEvent::Type::Quit) {
            Application::Quit();
        } else if (event.type == InputEvent::Type::Pause) {
            SetPaused(true);
        } else if (event.type == InputEvent::Type::Resume) {
            SetPaused(false);
        }
    }
}

void Engine::SetPaused(bool shouldPause) {
    if (std::exchange(isPaused, shouldPause) == shouldPause) {
        return;
    }
    ports.audio->SetPaused(isPaused);
    subsystems->world.NotifyPaused(isPaused);
    Preferences::Save();
}

void Engine::Simulate() {
    World& world = subsystems->world;
    subsystems->time.BeginFrame();
    subsystems->events.Update();
    ports.http->Poll();
    ports.video->Poll();
    world.StartComponents();
    world.Update();
    world.FinishLoading();
    subsystems->scheduler.Step();
    // What the frame has made so far starts before it is animated, and the rest before it is seen.
    world.StartComponents();
    world.Animate();
    world.LateUpdate();
    world.StartComponents();
    world.DestroyDoomed();
    world.Layout();
}

}  // namespace Ovlo
