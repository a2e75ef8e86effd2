#pragma once

#include <cstdint>
#include <string>

namespace Ovlo::Server {

/// Seconds since 1970-01-01 00:00:00 on the wall clock. The service knows no time zones: a day
/// begins at the player's midnight.
using Time = std::int64_t;

constexpr Time MINUTE = 60;
constexpr Time DAY = 24 * 60 * MINUTE;

constexpr Time StartOfDay(Time time) {
    return time - time % DAY;
}
constexpr Time EndOfDay(Time time) {
    return StartOfDay(time) + DAY - 1;
}

Time WallClock();

/// "2024-01-31 12:00:00", or empty for 0, which stands for "never".
std::string DateText(Time time);

/// Counts the 29th of February.
bool IsDayOfYear(int month, int day);

}  // namespace Ovlo::Server
