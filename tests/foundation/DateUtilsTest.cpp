/*
 * Checks the game's clock and its date helpers. Server answers set the clock, the fixture's
 * `Clock` moves it on without real waiting, and the helpers are then compared with exact dates and
 * counts. Tests that give no answer work from the fixture's starting time in 2026. The last test
 * stands outside the fixture, because it needs the system's own clock and time zone.
 */
#include "foundation/DateUtils.h"

#include <cstdlib>
#include <ctime>

#include "engine/device/Clock.h"
#include "foundation/AppServerTimer.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using namespace DateUtils;

class DateUtilsTest : public EngineTest {
protected:
    static void Answer(std::string_view date) {
        AppServerTimer::Instance()->UpdateServerDate(date);
    }
};

TEST_F(DateUtilsTest, TheClockRunsOnFromTheLastGoodAnswer) {
    EXPECT_EQ(GetCurrentTime().ToString(), "2026-04-01 10:00:00");
    Step();
    Answer("2030-05-05 05:05:05");
    // An earlier date than the one before is accepted too: the latest good answer counts, not the
    // greatest.
    Answer("2024-01-01 12:00:00");
    Clock::Get().Sleep(90);
    // Only the server's own form moves the clock: a text that lacks the year would take it from
    // the device.
    for (const char* text :
         {"", "2024-13-01 12:00:00", "12-25", "12-25 08:00:00", "2030/05/05 05:05:05",
          "2030-05-05T05:05:05", "2030-05-05 05:05:05.5", "2030-05-05", " 2030-05-05 05:05:05"}) {
        Answer(text);
    }
    // 12:00:00 plus the 90 seconds slept. None of the refused texts may have moved or restarted
    // the count.
    EXPECT_EQ(GetCurrentTime(), DateTime(2024, 1, 1, 12, 1, 30));
}

TEST_F(DateUtilsTest, StampsTakeTheServersTimeAsLocal) {
    Answer("2020-01-01 09:00:00");
    EXPECT_EQ(GetUtcOffset(), 9);
    // 09:00 local less the offset of 9 hours is midnight UTC on 1 January 2020, or 1,577,836,800
    // seconds.
    EXPECT_EQ(UnixTimeToMicro(), 1'577'836'800'000'000);
    Clock::Get().Sleep(1.9);
    // 1.9 seconds later the count has grown by 1: the fraction is cut off, not rounded.
    EXPECT_EQ(UnixTimeToSec(), 1'577'836'801);
}

TEST_F(DateUtilsTest, OnlyTheServersFormIsADate) {
    EXPECT_EQ(GetDateTimeFromString("2020-02-29 23:59:59"), DateTime(2020, 2, 29, 23, 59, 59));
    for (const char* text : {"", "2020-02-30 00:00:00", "2020-1-01 00:00:00", "2020-01-01",
                             " 2020-01-01 00:00:00", "2020-01-01 24:00:00", "0000-01-01 00:00:00",
                             "99999999999-01-01 00:00:00", "2020-01-01T00:00:00"}) {
        EXPECT_EQ(GetDateTimeFromString(text), UNIX_EPOCH) << text;
    }
    EXPECT_EQ(UNIX_EPOCH.ToString("yyyy年M月d日"), "1970年1月1日");
    // An overflowing sum stops at the greatest date.
    EXPECT_EQ(DATE_MAX.AddDays(1e30).ToString(), "9999-12-31 23:59:59");
}

TEST_F(DateUtilsTest, APeriodHoldsItsStartButNotItsEnd) {
    const std::string now = "2024-01-10 12:00:00";
    Answer(now);
    EXPECT_TRUE(IsValidDate("", ""));
    // The same moment is accepted as a start and refused as an end.
    EXPECT_TRUE(IsValidDate(now, ""));
    EXPECT_FALSE(IsValidDate("", now));
    EXPECT_FALSE(FutureTime(GetCurrentTime()));
    // 36 hours ahead count as 1 day and 36 hours back as -1: the fraction is dropped towards zero.
    EXPECT_EQ(GetDaysLeft("2024-01-12 00:00:00"), 1);
    EXPECT_EQ(GetDaysLeft("2024-01-09 00:00:00"), -1);
    EXPECT_EQ(GetTimeSpanLeft(std::nullopt), TimeSpan());
    EXPECT_EQ(GetTimeSpanLeft(""), -UnixTimeSpan(GetCurrentTime()));
}

TEST_F(DateUtilsTest, EveryBirthdayFallsInThisYear) {
    EXPECT_TRUE(ValidBirthDay(2, 29));
    // Day 0 passes with a real month; month 13 fails even so.
    EXPECT_TRUE(ValidBirthDay(4, 0));
    EXPECT_FALSE(ValidBirthDay(2, 30));
    EXPECT_FALSE(ValidBirthDay(13, 0));

    // 2026 is no leap year, so 29 February moves to the 28th, while the 30th, which no year has,
    // is refused.
    const std::pair<const char*, const char*> cases[] = {{"03-04", "2026-03-04"},
                                                         {"03-01", "2026-03-01"},
                                                         {"02-29", "2026-02-28"},
                                                         {"02-30", "0001-01-01"},
                                                         {"", "0001-01-01"}};
    for (const auto& [text, expected] : cases) {
        // Starts at a far date to prove that a failed read overwrites it with year 1.
        DateTime day = DATE_MAX;
        const bool isRead = RelativeLeapYearDaysConvert(text, day);
        EXPECT_EQ(day.ToString("yyyy-MM-dd"), expected);
        EXPECT_EQ(isRead, day.Year() > 1);
    }
}

// A date in summer and one in winter are converted by the rules in force on each, not today's.
TEST(DateTimeZone, ConvertsEachDateByTheRulesInForceOnIt) {
    const char* const zone = std::getenv("TZ");
    // Copied, because `setenv` may invalidate the text that `getenv` returned.
    const std::string before = zone ? zone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    {
        const SystemClock clock;
        const DateTime summer(2024, 7, 1, 12, 0, 0);
        const DateTime winter(2024, 1, 1, 12, 0, 0);
        // Berlin is two hours ahead of UTC in July and one in January.
        EXPECT_EQ(summer.ToUniversalTime().ToString(), "2024-07-01 10:00:00");
        EXPECT_EQ(winter.ToUniversalTime().ToString(), "2024-01-01 11:00:00");
        EXPECT_EQ(UnixTimeSpan(winter).ticks / TimeSpan::SECOND, 1'704'106'800);
    }
    // An unset TZ must be unset again: an empty one means something else.
    zone ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace Ovlo
