#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/Network.h"
#include "engine/input/Input.h"
#include "main/Game.h"

namespace Ovlo {
class InputField;
}

namespace Ovlo::Drive {

/// The real game on a device that nobody holds: it runs frames on a virtual clock, and takes what a
/// finger can do. Points are screen pixels from the bottom left.
class Phone {
public:
    static constexpr double PATIENCE_SECONDS = 60;

    Phone(const GameOptions& options, std::int64_t unixMicroseconds);
    ~Phone();

    /// One frame. Throws when the game reports a fault.
    void Step();
    void Run(double seconds);
    /// Runs frames until the condition holds; false when patience runs out first.
    bool RunUntil(const std::function<bool()>& condition);

    /// Jumps the clock, and runs one frame.
    void Skip(double seconds);
    /// Ends the game and starts it again, on the same storage and at the same time of day.
    void Restart();
    /// The storage of the next start.
    void SetHome(std::string home) { options.home = std::move(home); }

    Network& Net() const { return *network; }

    /// Each of these takes its frames.
    void Send(InputEvent event);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key);
    /// Erases what the field being edited holds, as a keyboard would.
    void Erase(const InputField& field);

    void SavePicture(const std::string& path);
    /// One line of JSON; the frame times are those since the last call, scene loads aside.
    std::string TakeStats();

    /// Ends the game; throws when that reports a fault.
    void Shutdown();
    /// From now on a fault that the game reports is printed, and play goes on: damaged content
    /// is meant to be refused.
    void TolerateFaults() { toleratesFaults = true; }

private:
    void Boot(std::int64_t unixMicroseconds);
    void ThrowFaults();

    GameOptions options;
    Network* network = nullptr;
    std::string faults;
    bool toleratesFaults = false;
    std::unique_ptr<Game> game;
    std::vector<float> frameMicroseconds;
};

}  // namespace Ovlo::Drive
