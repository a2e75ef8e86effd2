/*
 * Reads the machine's clocks through POSIX calls. The constructor notes the boot clock once and
 * SecondsSinceStartup measures from that mark, while the date comes from the realtime clock, which
 * can be set. Time-zone offsets come from the C library's calendar functions.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace Ovlo {

namespace {

std::int64_t Microseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Cuts to whole microseconds: 2 s and 1,999 ns give 2,000,001.
    return now.tv_sec * 1'000'000 + now.tv_nsec / 1000;
}

}  // namespace

double Clock::ProcessorSeconds() {
    return double(Microseconds(CLOCK_PROCESS_CPUTIME_ID)) / 1e6;
}

// The boot clock counts on while the machine sleeps, as the dishes do.
SystemClock::SystemClock() : startup(Microseconds(CLOCK_BOOTTIME)) {}

double SystemClock::SecondsSinceStartup() const {
    return double(Microseconds(CLOCK_BOOTTIME) - startup) / 1e6;
}

std::int64_t SystemClock::UnixMicroseconds() const {
    return Microseconds(CLOCK_REALTIME);
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

int SystemClock::UtcOffsetSecondsAt(std::int64_t localSeconds) const {
    const std::time_t wallClock = std::time_t(localSeconds);
    std::tm fields{};
    // Only splits the seconds into calendar fields, with no zone applied; mktime then reads those
    // fields as local time.
    if (!gmtime_r(&wallClock, &fields)) {
        return UtcOffsetSeconds();
    }
    // Let the zone's rules decide whether summer time was in force then.
    fields.tm_isdst = -1;
    const std::time_t universal = std::mktime(&fields);
    if (universal == std::time_t(-1)) {
        return UtcOffsetSeconds();
    }
    // In a zone nine hours ahead, the wall clock's 32,400 is 0 in UTC, so the offset is 32,400.
    return int(localSeconds - std::int64_t(universal));
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace Ovlo
