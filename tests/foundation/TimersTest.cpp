/*
 * Drives the timers with chosen times and frames and checks when their callbacks run. AutoTimer is
 * stepped through engine frames, and the frame numbers are recorded. SimpleTimer is fed absolute
 * times in seconds, either directly or through the shared list that Play enters it in. The
 * schedule manager runs from a server date set beforehand.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "foundation/AppServerTimer.h"
#include "foundation/AutoTimer.h"
#include "foundation/library/AppScheduleManager.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using testing::ElementsAre;

class AutoTimerTest : public EngineTest {
protected:
    // Four frames a second make a frame 0.25 seconds, so half a second is two frames and the
    // expected frame numbers come out whole.
    AutoTimerTest() { Application::SetTargetFrameRate(4); }

    /// The frames, from 1, in which something happened.
    std::vector<int> frames;
    NoParameterDel note = [this] { frames.push_back(int(Time::FrameCount())); };
    Ref<AutoTimer> timer = AutoTimer::Instance();
};

TEST_F(AutoTimerTest, DelaysAndIntervalsFireOnTheFrameAfterTheirTimeRanOut) {
    EXPECT_EQ(timer->AddDelay(0, note), 1);
    EXPECT_EQ(timer->AddDelay(0.5f, note), 2);
    timer->AddInterval(1, [this] {
        note();
        // Returning true ends the interval. It fires on frame 5 as the third note and on frame 9
        // as the fourth; otherwise the 20 steps would also give 13 and 17.
        return frames.size() == 4;
    });
    Step(20);
    EXPECT_THAT(frames, ElementsAre(1, 3, 5, 9));
}

TEST_F(AutoTimerTest, ProgressStaysBelowOneAndEndsOnce) {
    std::vector<float> progress;
    const auto record = [&](float share) { progress.push_back(share); };
    timer->AddUpdate(1, record, note);
    // With no duration there is no progress to report, only the end on frame 1. The one-second
    // entry reports 0 to 0.75 and ends on frame 5, without ever passing 1.
    timer->AddUpdate(0, record, note);
    Step(8);
    EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 0.75f));
    EXPECT_THAT(frames, ElementsAre(1, 5));
}

TEST_F(AutoTimerTest, ACallbackMayDeleteItsOwnEntryAndAddAnother) {
    int id = -1;
    // The callback takes id by reference because AddUpdate returns it only after the lambda is
    // made. It returns false, so the deletion alone stops it after frame 1.
    id = timer->AddUpdate([&] {
        timer->DeleteMethod(id);
        timer->DeleteMethod(-1);
        note();
        return false;
    });
    Step(2);
    // The inner delay is added while frame 3 is being handled and still fires on that frame.
    timer->AddDelay(0, [this] { timer->AddDelay(0, note); });
    Step(2);
    EXPECT_THAT(frames, ElementsAre(1, 3));
}

TEST(SimpleTimerTest, CountsNeitherTheFirstTickNorAPause) {
    SimpleTimer timer;
    int stops = 0;
    timer.OnStopEvent = [&] { ++stops; };
    timer.Play(20);
    // The first tick only sets the starting point, so the tick at 105 counts 5 of the 20 seconds.
    timer.Execute(100);
    timer.Execute(105);
    EXPECT_EQ(timer.ElapsedRate(), 0.25f);

    timer.Pause();
    timer.Execute(110);
    timer.Resume();
    // The first tick after a resume is a new starting point, and so is the one at 130. Still only
    // 5 seconds have run.
    timer.Execute(120);
    timer.AppSuspend();
    timer.AppResume();
    timer.Execute(130);
    EXPECT_EQ(timer.RemainingSeconds(), 15);

    // Time spent suspended now counts: from 130 to 150 is 20 seconds, which takes the remaining 15
    // to -5. The tick at 160 changes nothing, as the timer has stopped and left the list.
    timer.IsPlayingOnSuspend = true;
    timer.AppSuspend();
    timer.AppResume();
    timer.Execute(150);
    timer.Execute(160);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(timer.GetRemainingSecondsText(false), "00:-05");
    EXPECT_EQ(timer.GetListIndex(), -1);
}

TEST(SimpleTimerTest, WritesHoursOnlyWhenThereAreSomeOrOnRequest) {
    const auto text = [](float seconds, bool onHour) {
        SimpleTimer timer;
        timer.AddTime(seconds);
        return timer.GetRemainingSecondsText(onHour);
    };
    // Fractions are cut off, not rounded, and hours run on past 24 instead of turning into days.
    EXPECT_EQ(text(125.9f, false), "02:05");
    EXPECT_EQ(text(3725, false), "01:02:05");
    EXPECT_EQ(text(25 * 3600, false), "25:00:00");
    EXPECT_EQ(text(59, true), "00:00:59");
}

using TimerListTest = EngineTest;

TEST_F(TimerListTest, TimersMayFinishOrDieWithoutAnotherMissingItsTick) {
    SimpleTimer first;
    auto dying = std::make_unique<SimpleTimer>();
    SimpleTimer brief;
    SimpleTimer last;
    // Playing last twice must give it one place only. Once dying is gone and brief has run out
    // during the second tick, first is at 0 and last at 1, each with 10 - 2 = 8 seconds left.
    for (SimpleTimer* timer : {&first, dying.get(), &brief, &last, &last}) {
        timer->Play(timer == &brief ? 1 : 10);
    }
    dying.reset();
    TimerSetting::GetInstance()->Execute(1);
    TimerSetting::GetInstance()->Execute(3);
    EXPECT_EQ(first.RemainingSeconds(), 8);
    EXPECT_EQ(last.RemainingSeconds(), 8);
    EXPECT_EQ(last.GetListIndex(), 1);
}

TEST_F(TimerListTest, TheScheduleCountsFromTheLastChangeTime) {
    using Period = AppScheduleManager::ScheduleTime;
    const Ref<AppScheduleManager> schedule = AppScheduleManager::GetInstance();
    std::string calls;
    const NoParameterDel everyTick = [&] { calls += '.'; };
    schedule->AddScheduleEvent(Period::Day, [&] { calls += 'D'; });
    schedule->AddScheduleEvent(Period::Hour_2, [&] { calls += '8'; });
    schedule->AddScheduleEvent(Period::Minute_15, everyTick);
    schedule->AddScheduleEvent(Period::Minute_15, everyTick);

    // 1,430 minutes after yesterday's change time: tick 86 of 96.
    AppServerTimer::Instance()->UpdateServerDate("2024-01-02 09:50:00");
    // The change time is 10:00 and the clock stands at 09:50, so the schedule starts near the end
    // of its day and the daily D comes last.
    schedule->StartSchedule(10, 0);
    Application::SetTargetFrameRate(1);
    RunFor(630);
    EXPECT_EQ(calls, "..8........8D");
}

}  // namespace
}  // namespace Ovlo
