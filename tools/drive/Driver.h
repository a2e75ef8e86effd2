#pragma once

#include "drive/HostedServer.h"
#include "drive/Phone.h"
#include "drive/Script.h"
#include "drive/Sight.h"

namespace Ovlo::Drive {

/// Plays a script on a phone, line by line. docs/DRIVER.md describes the language.
class Driver {
public:
    /// The virtual clock starts at `unixMicroseconds`.
    explicit Driver(const GameOptions& options,
                    std::int64_t unixMicroseconds = VirtualClock::DEFAULT_START);

    /// False, after a report of what was on the screen, when a line does not hold.
    bool Play(const std::vector<Line>& script);
    /// The same, but the game goes on, for a test that looks inside it between lines.
    bool Perform(const std::vector<Line>& script);

private:
    using Command = void (Driver::*)(const Line&);

    static Command FindCommand(const std::string& name);
    void Report(const Line& line, std::string_view problem);

    /// Waits until a finger could press the target, and it has stopped moving.
    Sighting Reach(const std::string& target);
    Vec2 PointAt(const Line& line, std::size_t index) const;

    void Tap(const Line& line);
    void TapUntil(const Line& line);
    void TapAt(const Line& line);
    void Drag(const Line& line);
    void Type(const Line& line);
    void Copy(const Line& line);
    void Pick(const Line& line);
    void Back(const Line& line);
    void Pause(const Line& line);
    void Resume(const Line& line);
    void Wait(const Line& line);
    void Gone(const Line& line);
    void Absent(const Line& line);
    void Scene(const Line& line);
    void Music(const Line& line);
    void Quits(const Line& line);
    void Run(const Line& line);
    void PlayAtRandom(const Line& line);
    void AddGizmo(const Line& line);
    void Pixel(const Line& line);
    void Shot(const Line& line);
    void Tree(const Line& line);
    void Stats(const Line& line);
    void Ad(const Line& line);

    HostedServer& Hosted() const;
    void Player(const Line& line);
    void Arrange(const Line& line);
    void SetService(const Line& line);
    void Skip(const Line& line);
    void Restart(const Line& line);
    void SwapDevice(const Line& line);
    void Unstored(const Line& line);
    void Evict(const Line& line);
    void Disk(const Line& line);
    void Tolerate(const Line& line);
    void Outdate(const Line& line);
    void Spoil(const Line& line);
    void Sent(const Line& line);
    void Unsent(const Line& line);
    void Opened(const Line& line);
    void Scheduled(const Line& line);
    void Notified(const Line& line);

    /// Null when a deployment file names another server.
    std::unique_ptr<HostedServer> server;
    Phone phone;
    /// The first device's storage, which also holds the server's and the other devices'.
    std::string home;
    std::uint64_t seed;
    std::string copied;
};

}  // namespace Ovlo::Drive
