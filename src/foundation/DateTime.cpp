/*
 * Converts between tick counts, calendar fields and text, leaving the calendar rules to the date
 * library and the device's time and UTC offset to Clock. A reading counts ticks from the first day
 * of year 1. The constructor and TryParse both build through FromFields, which refuses fields that
 * don't exist; the constructor turns that into an exception and the parser into an empty result.
 * TryParseExact adds a round trip through ToString on top of TryParse.
 */
#include "foundation/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/device/Clock.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr date::sys_days FIRST_DAY = date::year(1) / 1 / 1;
constexpr int LAST_YEAR = 9999;
constexpr std::string_view DIGITS = "0123456789";

date::year_month_day CalendarDay(std::int64_t ticks) {
    // Division drops the time of day. It rounds to the right day because DateTime never holds
    // negative ticks.
    return FIRST_DAY + date::days(ticks / TimeSpan::DAY);
}

TimeSpan UtcOffset() {
    return TimeSpan::FromSeconds(Clock::Get().UtcOffsetSeconds());
}

std::optional<DateTime> FromFields(int year, int month, int day, int hour, int minute, int second) {
    const auto isBelow = [](int value, int limit) { return value >= 0 && value < limit; };
    // DaysInMonth gives 0 for a bad year or month, so month 13 fails here for every day, before
    // the calendar types are built from it.
    if (day < 1 || day > DateTime::DaysInMonth(year, month) || !isBelow(hour, 24) ||
        !isBelow(minute, 60) || !isBelow(second, 60)) {
        return std::nullopt;
    }
    const date::days days = date::sys_days(date::year(year) / month / day) - FIRST_DAY;
    // 2 January of year 1 at 01:00 is one day and one hour, 864,000,000,000 + 36,000,000,000 =
    // 900,000,000,000 ticks.
    return DateTime(days.count() * TimeSpan::DAY + hour * TimeSpan::HOUR +
                    minute * TimeSpan::MINUTE + second * TimeSpan::SECOND);
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of(DIGITS) == text.npos;
}

/// Two or three short numbers; otherwise none.
std::vector<int> ReadFields(std::string_view text, char separator) {
    std::vector<int> fields;
    for (const std::string& field : Split(text, separator)) {
        // The limit of four digits keeps std::stoi from throwing on a number too large for int.
        // Signs and empty fields fail the digit test.
        if (!IsDigits(field) || field.size() > 4) {
            return {};
        }
        fields.push_back(std::stoi(field));
    }
    return fields.size() == 2 || fields.size() == 3 ? fields : std::vector<int>();
}

/// What stands before the first of the separators and, when there is one, what follows it.
std::pair<std::string_view, std::optional<std::string_view>> Cut(std::string_view text,
                                                                 std::string_view separators) {
    const std::size_t at = text.find_first_of(separators);
    if (at == text.npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double longest = double(DateTime::MaxValue().Ticks());
    // Rounding NaN or a huge value to an integer has no defined result, so both are dealt with
    // first. The bound also lets DateTime add a span made here without overflowing 64 bits, before
    // its constructor clamps the sum.
    return {std::isnan(seconds) ? 0
                                : std::llround(std::clamp(seconds * SECOND, -longest, longest))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> valid = FromFields(year, month, day, hour, minute, second);
    if (!valid) {
        throw std::out_of_range("no such date or time");
    }
    *this = *valid;
}

DateTime DateTime::Now() {
    const std::int64_t sinceEpoch = Clock::Get().UnixMicroseconds() * TimeSpan::MICROSECOND;
    // The clock counts from the Unix epoch in UTC; adding the epoch's own ticks moves the count to
    // year 1, and the offset turns it into local time.
    return DateTime(UnixEpoch().ticks + sinceEpoch, Kind::Local) + UtcOffset();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // "04-01 10:00" splits into "04-01" and "10:00". A missing time reads as 0:0 and missing
    // decimals as 0, so a date alone means midnight.
    const auto [dayText, timeText] = Cut(Trim(text), " T");
    const auto [clockText, decimals] = Cut(timeText.value_or("0:0"), ".");
    std::vector<int> day = ReadFields(ReplaceAll(dayText, "/", "-"), '-');
    std::vector<int> time = ReadFields(clockText, ':');
    if (day.empty() || time.empty() || !IsDigits(decimals.value_or("0"))) {
        return std::nullopt;
    }
    if (day.size() == 2) {
        day.insert(day.begin(), Now().Year());
    }
    // Adds zero seconds when the text gave only hours and minutes.
    time.resize(3);
    // Decimals "25" are read as 0.25, which adds 2,500,000 ticks to the whole second.
    const double fraction = ParseReal(Format("0.{0}", decimals.value_or("0"))).value_or(0);
    const auto whole = FromFields(day[0], day[1], day[2], time[0], time[1], time[2]);
    return whole ? std::optional(whole->AddSeconds(fraction)) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text) {
    const std::optional<DateTime> parsed = TryParse(text);
    // Writing the result back and comparing refuses all that TryParse tolerates: "2026-4-1"
    // parses, but is written as "2026-04-01 00:00:00" and so doesn't match. Outer spaces, a "T"
    // and decimals fail the same way.
    return parsed && parsed->ToString(STANDARD_FORMAT) == text ? parsed : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > LAST_YEAR || month < 1 || month > 12) {
        return 0;
    }
    // The library's last day takes leap years into account: February 2028 gives 29.
    return int(unsigned((date::year(year) / month / date::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(ticks).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) {
        return *this;
    }
    // The offset is looked up for the reading's own date, not for now, since daylight saving may
    // differ between them. With an offset of 32,400 seconds, 10:00 becomes 01:00 UTC.
    const std::int64_t localSeconds = (ticks - UnixEpoch().ticks) / TimeSpan::SECOND;
    const int offset = Clock::Get().UtcOffsetSecondsAt(localSeconds);
    return DateTime(ticks - TimeSpan::FromSeconds(offset).ticks, Kind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    constexpr std::string_view LETTERS = "yMdHms";
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!format.empty()) {
        // Takes the longest stretch of one repeated character; its length becomes the minimum
        // number of digits. For April "MM" gives "04" and "M" gives "4".
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        // LETTERS and fields must keep the same order, as the position in one is the index into
        // the other. Characters outside LETTERS are copied as they stand.
        if (const std::size_t field = LETTERS.find(run.front()); field != LETTERS.npos) {
            text += Format("{0:D" + std::to_string(run.size()) + "}", fields[field]);
        } else {
            text += run;
        }
        format.remove_prefix(run.size());
    }
    return text;
}

}  // namespace Ovlo
