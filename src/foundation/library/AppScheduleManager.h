#pragma once

#include <map>
#include <vector>

#include "foundation/SimpleTimer.h"

namespace Ovlo {

/// Calls back on a fixed tick, counted from a daily change time, for as long as its scene lives.
class AppScheduleManager : public SceneSingleton<AppScheduleManager> {
public:
    static constexpr int SCHEDULE_BASE_MINUTES = 1;
    static constexpr float SCHEDULE_BASE_SECONDS = SCHEDULE_BASE_MINUTES * 60;

    /// Periods in ticks. Their names suppose a tick of a quarter of an hour.
    enum class ScheduleTime {
        Minute_15 = 1,
        Minute_30 = 2,
        Hour_1 = 4,
        Hour_2 = 8,
        Hour_4 = 16,
        Hour_6 = 24,
        Hour_12 = 48,
        Day = 96
    };

    /// A callback that the period already has is not added again.
    void AddScheduleEvent(ScheduleTime sc, NoParameterDel callback);
    void StartSchedule(int hour, int minute);

    int AppChangeHour() const { return m_AppChangeHour; }
    int AppChangeMinute() const { return m_AppChangeMinute; }

protected:
    void Initialize() override;
    void Release() override;
    void OnUpdate() override;

private:
    void Tick();

    SimpleTimer m_ScheduleTimer;
    int m_ScheduleCounter = 0;
    std::map<ScheduleTime, std::vector<NoParameterDel>> m_CallbackDictionary;
    int m_AppChangeHour = 0;
    int m_AppChangeMinute = 0;

    OVLO_DESCRIBE(AppScheduleManager, ())
};

/// For measuring how much work the start-up takes.
namespace InitializeTimeChecker {
float GetCpuSecFromAppBoot();
}

}  // namespace Ovlo
