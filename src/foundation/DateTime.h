#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ovlo {

/// A signed length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t MICROSECOND = 10;
    static constexpr std::int64_t MILLISECOND = 1000 * MICROSECOND;
    static constexpr std::int64_t SECOND = 1000 * MILLISECOND;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    std::int64_t ticks = 0;

    /// To the nearest tick, and no longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return double(ticks) / SECOND; }
    double TotalMinutes() const { return double(ticks) / MINUTE; }
    double TotalHours() const { return double(ticks) / HOUR; }
    double TotalDays() const { return double(ticks) / DAY; }

    // The parts of "days.hours:minutes:seconds.milliseconds"; each has the span's sign.
    int Days() const { return int(ticks / DAY); }
    int Hours() const { return int(ticks / HOUR % 24); }
    int Minutes() const { return int(ticks / MINUTE % 60); }
    int Seconds() const { return int(ticks / SECOND % 60); }
    int Milliseconds() const { return int(ticks / MILLISECOND % 1000); }

    TimeSpan operator-() const { return {-ticks}; }
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and a clock, from the year 1 to 9999; arithmetic stops at those ends.
/// Comparing and subtracting go by the reading alone, whatever its kind.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::string_view STANDARD_FORMAT = "yyyy-MM-dd HH:mm:ss";

    /// The first moment of the calendar.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified)
        : ticks(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks)), kind(kind) {}
    /// Throws for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::DAY, Kind::Utc); }
    /// What the device believes. The game's own time is `DateUtils::GetCurrentTime`.
    static DateTime Now();

    /// Reads "2026-04-01", "2026/4/1" or "04-01" (month first, in the device's year), and after it
    /// an optional "10:00", "10:00:05" or "10:00:05.25".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads only the server's form, "2026-04-01 10:00:05", character for character.
    static std::optional<DateTime> TryParseExact(std::string_view text);
    /// 0 for a month or a year that does not exist.
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::DAY}; }
    /// The midnight that began its day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Whatever is not UTC already counts as the device's local time.
    DateTime ToUniversalTime() const;
    /// Fills in yyyy, MM, dd, HH, mm and ss; a single letter gives no leading zero.
    std::string ToString(std::string_view format = STANDARD_FORMAT) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::DAY - 1;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace Ovlo
