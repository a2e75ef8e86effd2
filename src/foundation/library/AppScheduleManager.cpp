/*
 * Runs a timer that restarts itself after each tick and calls the callbacks whose period divides
 * the tick counter. `StartSchedule` sets the counter from the time since the last daily change,
 * and `OnUpdate` drives the timer with real time.
 */
#include "foundation/library/AppScheduleManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/device/Clock.h"
#include "engine/scene/ComponentType.h"
#include "foundation/DateUtils.h"

namespace Ovlo {

namespace {

const RegisterComponents<AppScheduleManager> registered;

// Every period divides these 96 ticks, so wrapping the counter to 0 upsets none of them.
constexpr int CYCLE_TICKS = int(AppScheduleManager::ScheduleTime::Day);

}  // namespace

void AppScheduleManager::Initialize() {
    m_ScheduleTimer.IsPlayingOnSuspend = true;
    m_ScheduleTimer.OnStopEvent = [this] { Tick(); };
}

void AppScheduleManager::Release() {
    // Taken away first, because `Stop` calls it and `Tick` would start the timer again.
    m_ScheduleTimer.OnStopEvent = nullptr;
    m_ScheduleTimer.Stop();
    m_CallbackDictionary.clear();
}

void AppScheduleManager::AddScheduleEvent(ScheduleTime sc, NoParameterDel callback) {
    std::vector<NoParameterDel>& callbacks = m_CallbackDictionary[sc];
    if (callback && std::ranges::count(callbacks, callback) == 0) {
        callbacks.push_back(std::move(callback));
    }
}

void AppScheduleManager::StartSchedule(int hour, int minute) {
    m_AppChangeHour = hour;
    m_AppChangeMinute = minute;
    const DateTime now = DateUtils::GetCurrentTime();
    const DateTime today = now.Date().AddHours(hour).AddMinutes(minute);
    // Before today's change time the count runs from yesterday's. With a change at 04:00, 03:30 is
    // 1410 minutes later, and 1410 % 96 starts the counter at 66.
    const DateTime change = now < today ? today.AddDays(-1) : today;
    m_ScheduleCounter = int((now - change).TotalMinutes()) / SCHEDULE_BASE_MINUTES % CYCLE_TICKS;
    m_ScheduleTimer.Play(SCHEDULE_BASE_SECONDS);
}

void AppScheduleManager::OnUpdate() {
    m_ScheduleTimer.Execute(Time::RealtimeSinceStartup());
}

void AppScheduleManager::Tick() {
    m_ScheduleCounter = (m_ScheduleCounter + 1) % CYCLE_TICKS;
    // A copy, since a callback may register another.
    for (const auto& [period, callbacks] : std::map(m_CallbackDictionary)) {
        // At 0 every period is due.
        if (m_ScheduleCounter % int(period) == 0) {
            std::ranges::for_each(callbacks, &NoParameterDel::operator());
        }
    }
    m_ScheduleTimer.Play(SCHEDULE_BASE_SECONDS);
}

float InitializeTimeChecker::GetCpuSecFromAppBoot() {
    return float(Clock::ProcessorSeconds());
}

}  // namespace Ovlo
