/*
 * Answers questions about periods, time left and calendar days by comparing dates with the server
 * time, which GetCurrentTime fetches anew on each call. Period and countdown texts pass through
 * GetDateTimeFromString, which turns a failed parse into a fallback date, so the comparisons need
 * no error path. Time left is the difference of two UTC spans since the Unix epoch.
 */
#include "foundation/DateUtils.h"

#include <algorithm>

#include "engine/device/Clock.h"
#include "engine/text/Strings.h"
#include "foundation/AppServerTimer.h"

namespace Ovlo::DateUtils {

namespace {
constexpr int LEAP_YEAR = 2000;
}

DateTime GetCurrentTime() {
    return AppServerTimer::Instance()->GetServerDate();
}

bool IsPastTime(DateTime checkTime, DateTime currentTime) {
    return currentTime >= checkTime;
}

bool IsCurrentPastTime(DateTime checkTime) {
    return IsPastTime(checkTime, GetCurrentTime());
}

bool FutureTime(DateTime checkTime) {
    return !IsCurrentPastTime(checkTime);
}

bool IsValidDate(DateTime startDate, DateTime endDate) {
    const DateTime now = GetCurrentTime();
    return startDate <= now && now < endDate;
}

bool IsValidDate(std::string_view startDate, std::string_view endDate) {
    // A malformed start reads as 1970, so the period has already begun; a malformed end reads the
    // same and closes it.
    return IsValidDate(GetDateTimeFromString(startDate),
                       endDate.empty() ? DATE_MAX : GetDateTimeFromString(endDate));
}

DateTime GetDateTimeFromString(std::string_view date, DateTime errDate) {
    return DateTime::TryParseExact(date).value_or(errDate);
}

int GetUtcOffset() {
    // Only the hour part is kept: 19800 seconds, or 5:30, gives 5.
    return TimeSpan::FromSeconds(Clock::Get().UtcOffsetSeconds()).Hours();
}

TimeSpan UnixTimeSpan(DateTime toDate) {
    return toDate.ToUniversalTime() - UNIX_EPOCH;
}

std::int64_t UnixTimeToMicro() {
    return UnixTimeSpan(GetCurrentTime()).ticks / TicksMicroSecond;
}

std::int64_t UnixTimeToSec() {
    return UnixTimeSpan(GetCurrentTime()).ticks / TimeSpan::SECOND;
}

int GetDaysLeft(std::string_view toDateStr) {
    return GetTimeSpanLeft(toDateStr).Days();
}

TimeSpan GetTimeSpanLeft(std::optional<std::string_view> toDateStr) {
    if (!toDateStr) {
        return {};
    }
    // Both spans start at the epoch, so it cancels out; a date already past gives a negative span.
    return UnixTimeSpan(GetDateTimeFromString(*toDateStr)) - UnixTimeSpan(GetCurrentTime());
}

bool ValidDate(int year, int month, int day) {
    const int days = DateTime::DaysInMonth(year, month);
    return days > 0 && day <= days;
}

bool ValidBirthDay(int month, int day) {
    return ValidDate(LEAP_YEAR, month, day);
}

bool RelativeLeapYearDaysConvert(std::string_view str, DateTime& dateTime) {
    // Set first, so that a failed parse leaves the minimum date, not the caller's old value.
    dateTime = DateTime::MinValue();
    if (const std::optional<DateTime> parsed = DateTime::TryParse(str)) {
        dateTime = *parsed;
        return true;
    }
    // A text without a year is tried again in a leap year, so that 02-29 parses.
    const std::optional<DateTime> leap = DateTime::TryParse(Format("{0}-{1}", LEAP_YEAR, str));
    if (!leap) {
        return false;
    }
    dateTime = DateTime(GetCurrentTime().Year(), leap->Month(), std::max(1, leap->Day() - 1));
    return true;
}

}  // namespace Ovlo::DateUtils
