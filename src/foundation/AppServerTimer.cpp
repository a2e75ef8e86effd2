/*
 * Derives the current date from a base date and the uptime at which that base was taken.
 * UpdateServerDate replaces both together, so later changes to the device's date don't shift the
 * result.
 */
#include "foundation/AppServerTimer.h"

#include "engine/core/Time.h"

namespace Ovlo {

void AppServerTimer::Initialize() {
    IsPlayingOnSuspend = true;
    Play(0);
}

void AppServerTimer::UpdateServerDate(std::string_view date) {
    // The looser forms would take a missing year from the device, which the game never trusts.
    if (const std::optional<DateTime> parsed = DateTime::TryParseExact(date)) {
        UpdateServerDate(*parsed);
    }
}

void AppServerTimer::UpdateServerDate(DateTime date) {
    m_ServerDate = date;
    m_OldTimeSinceStartUp = Time::RealtimeSinceStartup();
}

DateTime AppServerTimer::GetServerDate() const {
    // A base of 10:00:00 taken at uptime 50 reads 10:00:20 at uptime 70.
    return m_ServerDate.AddSeconds(Time::RealtimeSinceStartup() - m_OldTimeSinceStartUp);
}

void AppServerTimer::Play(float /*seconds*/) {
    UpdateServerDate(DateTime::Now());
    m_IsPlay = true;
    TimerSetting::AddTimer(this);
}

void AppServerTimer::Stop() {
    // The exchange makes a second Stop harmless: the timer is removed once per Play.
    if (std::exchange(m_IsPlay, false)) {
        TimerSetting::RemoveTimer(this);
    }
}

void AppServerTimer::Execute(double totalTimeSinceStartUp) {
    if (m_IsPlay && m_OldTimeSinceStartUp <= 0) {
        m_OldTimeSinceStartUp = totalTimeSinceStartUp;
    }
}

}  // namespace Ovlo
