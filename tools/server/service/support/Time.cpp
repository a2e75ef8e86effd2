#include "service/support/Time.h"

#include <date/date.h>

#include <ctime>

namespace Ovlo::Server {

Time WallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::string DateText(Time time) {
    return time == 0 ? "" : date::format("%F %T", date::sys_seconds(std::chrono::seconds(time)));
}

bool IsDayOfYear(int month, int day) {
    // The calendar types keep only one byte of what they are given.
    const bool fits = month >= 1 && month <= 12 && day >= 1 && day <= 31;
    return fits && (date::month(month) / date::day(day)).ok();
}

}  // namespace Ovlo::Server
