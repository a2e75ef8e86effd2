#pragma once

#include "foundation/DateTime.h"

/// Dates as the server sees them. "Now" is always the server clock, so that setting the device's
/// date neither spoils a dish nor ends a cool time.
namespace Ovlo::DateUtils {

inline constexpr std::int64_t TicksMicroSecond = TimeSpan::MICROSECOND;
inline constexpr std::string_view APP_DATE_FORMAT = DateTime::STANDARD_FORMAT;
inline constexpr DateTime UNIX_EPOCH = DateTime::UnixEpoch();
inline constexpr DateTime DATE_MAX = DateTime::MaxValue();

DateTime GetCurrentTime();

/// A moment is past as soon as it is reached.
bool IsPastTime(DateTime checkTime, DateTime currentTime);
bool IsCurrentPastTime(DateTime checkTime);
bool FutureTime(DateTime checkTime);
/// Whether now lies in the period, whose end is not part of it. An empty text leaves that end open.
bool IsValidDate(DateTime startDate, DateTime endDate);
bool IsValidDate(std::string_view startDate, std::string_view endDate);

/// Takes exactly `APP_DATE_FORMAT`. The default for anything else reads as long past.
DateTime GetDateTimeFromString(std::string_view date, DateTime errDate = UNIX_EPOCH);

/// The whole hours by which the device's time zone is ahead of UTC.
int GetUtcOffset();
TimeSpan UnixTimeSpan(DateTime toDate);
std::int64_t UnixTimeToMicro();
std::int64_t UnixTimeToSec();

int GetDaysLeft(std::string_view toDateStr);
/// Zero without a text; an empty one is long past, like any other that is no date.
TimeSpan GetTimeSpanLeft(std::optional<std::string_view> toDateStr);

/// Whether the month is long enough for that day. Day 0, "not chosen", passes.
bool ValidDate(int year, int month, int day);
bool ValidBirthDay(int month, int day);
/// This year's date for a text such as "02-14". In a year without 29 February, that is the 28th.
bool RelativeLeapYearDaysConvert(std::string_view str, DateTime& dateTime);

}  // namespace Ovlo::DateUtils
