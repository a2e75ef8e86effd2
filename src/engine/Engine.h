#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/device/Application.h"
#include "engine/device/Clock.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Display.h"
#include "engine/net/Http.h"
#include "engine/video/RewardedVideo.h"

namespace Ovlo {

/// The engine's ways out of the program. A desktop, the driver and a phone differ only in these.
struct Ports {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<DeviceServices> services;
    std::unique_ptr<RewardedVideo> video;

    /// A virtual clock, a screen that nobody watches, silence, and transfers that take one frame.
    static Ports Headless(Vec2 screenSize);
};

/// Owns the ports and the subsystems, and runs the frames. One exists at a time.
class Engine {
public:
    /// Throws when the game's resources are missing.
    Engine(ApplicationInfo info, Ports ports, std::uint64_t seed);
    ~Engine();

    /// Waits until the next frame is due, and runs it.
    void RunFrame();

private:
    struct Subsystems;

    void WaitForFrame();
    void HandleSystemEvents();
    void SetPaused(bool shouldPause);
    void Simulate();

    Ports ports;
    std::unique_ptr<Subsystems> subsystems;
    double lastFrameAt = 0;
    /// In the background no frames run; the engine only listens for its return.
    bool isPaused = false;
};

}  // namespace Ovlo
