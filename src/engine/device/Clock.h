#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Service.h"

namespace Ovlo {

/// The device's clocks. Nothing else in the game reads one.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Never jumps when the player sets the date.
    virtual double SecondsSinceStartup() const = 0;
    /// The date that the device believes in.
    virtual std::int64_t UnixMicroseconds() const = 0;
    /// How far the device's time zone is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;
    /// How far it was or will be ahead at a wall-clock time of its own, given as seconds from
    /// 1970-01-01 00:00 on that wall clock: the zone's rules may have changed since.
    virtual int UtcOffsetSecondsAt(std::int64_t localSeconds) const = 0;
    virtual void Sleep(double seconds) = 0;
    /// Whether frames follow the real time. Only then may work run beside them: a run on a
    /// virtual clock must repeat frame for frame.
    virtual bool IsReal() const { return false; }

    /// The processor time that the program has used. For measuring only: no two runs agree.
    static double ProcessorSeconds();
};

/// The machine's own clocks, as the desktop game reads them.
class SystemClock final : public Clock {
public:
    SystemClock();

    double SecondsSinceStartup() const override;
    std::int64_t UnixMicroseconds() const override;
    int UtcOffsetSeconds() const override;
    int UtcOffsetSecondsAt(std::int64_t localSeconds) const override;
    void Sleep(double seconds) override;
    bool IsReal() const override { return true; }

private:
    std::int64_t startup;
};

/// A clock in Japan that moves only when slept on. Any thread may read it.
class VirtualClock final : public Clock {
public:
    static constexpr std::int64_t DEFAULT_START = 1'775'005'200'000'000;  // 2026-04-01 10:00 JST

    explicit VirtualClock(std::int64_t unixMicroseconds = DEFAULT_START)
        : start(unixMicroseconds) {}

    double SecondsSinceStartup() const override { return double(elapsed) / 1e6; }
    std::int64_t UnixMicroseconds() const override { return start + elapsed; }
    int UtcOffsetSeconds() const override { return 9 * 60 * 60; }
    int UtcOffsetSecondsAt(std::int64_t /*localSeconds*/) const override { return 9 * 60 * 60; }
    void Sleep(double seconds) override { elapsed += std::int64_t(seconds * 1e6 + 0.5); }

private:
    std::int64_t start;
    std::atomic<std::int64_t> elapsed = 0;
};

}  // namespace Ovlo
