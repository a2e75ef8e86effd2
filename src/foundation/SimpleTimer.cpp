/*
 * Counts timers down from the differences between the real times handed to each tick. Playing a
 * timer enters it in a shared list, and stopping, deleting or destroying it takes it out again.
 * The list holds bare pointers, so the destructor's removal keeps it from pointing at a dead
 * timer. A stored last time of 0 means that the next tick only sets the starting point, which is
 * how paused time is left out.
 */
#include "foundation/SimpleTimer.h"

#include <cmath>

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/DateTime.h"

namespace Ovlo {

const RegisterComponents<TimerSetting> registered;

void AppExecuteList::Add(IAppExecuteListNode* node) {
    if (node && node->GetListIndex() < 0) {
        node->SetListIndex(Count());
        m_List.push_back(node);
    }
}

void AppExecuteList::Remove(IAppExecuteListNode* node) {
    if (!node || node->GetListIndex() < 0) {
        return;
    }
    node->SetListIndex(-1);
    std::erase(m_List, node);
    // Erasing moves the later nodes down, so their stored positions are written anew.
    for (int i = 0; i < Count(); ++i) {
        m_List[i]->SetListIndex(i);
    }
}

void AppExecuteList::Clear() {
    // The list is emptied before the nodes are told.
    for (IAppExecuteListNode* node : std::exchange(m_List, {})) {
        node->SetListIndex(-1);
    }
}

// Backwards, so that a member that leaves makes no other miss its turn.
void AppExecuteList::Execute(double totalTimeSinceStartUp) {
    for (int i = Count() - 1; i >= 0; --i) {
        // One tick may remove several members, which can leave `i` beyond the new end.
        if (i < Count()) {
            m_List[i]->Execute(totalTimeSinceStartUp);
        }
    }
}

SimpleTimer::~SimpleTimer() {
    TimerSetting::RemoveTimer(this);
}

float SimpleTimer::ElapsedRate() const {
    if (m_TimerSeconds <= 0) {
        return 1;
    }
    // The total is what remains plus what has passed: 30 s left after 10 s gives 10 / 40 = 0.25.
    return m_ElapsedSeconds <= 0 ? 0 : m_ElapsedSeconds / (m_TimerSeconds + m_ElapsedSeconds);
}

void SimpleTimer::Play(float seconds) {
    m_TimerSeconds = seconds;
    m_ElapsedSeconds = 0;
    m_OldTimeSinceStartUp = 0;
    m_IsPlay = true;
    m_IsPause = false;
    TimerSetting::AddTimer(this);
}

void SimpleTimer::AddTime(float seconds) {
    if (!m_IsPlay) {
        return Play(seconds);
    }
    m_TimerSeconds += seconds;
}

void SimpleTimer::ReverseTime() {
    std::swap(m_TimerSeconds, m_ElapsedSeconds);
}

void SimpleTimer::Stop() {
    // The flag falls and the timer leaves the list before the callback, so the callback may call
    // `Play` again. A second `Stop` does nothing.
    if (std::exchange(m_IsPlay, false)) {
        TimerSetting::RemoveTimer(this);
        OnStopEvent();
    }
}

void SimpleTimer::Delete() {
    TimerSetting::RemoveTimer(this);
    OnUpdateEvent = nullptr;
    OnStopEvent = nullptr;
}

void SimpleTimer::Resume() {
    if (std::exchange(m_IsPause, false)) {
        m_OldTimeSinceStartUp = 0;
    }
}

void SimpleTimer::AppResume() {
    // A timer that plays on in the background keeps its last time, so its next tick counts the
    // whole absence at once.
    if (std::exchange(m_IsSuspend, false) && !IsPlayingOnSuspend) {
        m_OldTimeSinceStartUp = 0;
    }
}

void SimpleTimer::Execute(double totalTimeSinceStartUp) {
    if (!m_IsPlay) {
        return;
    }
    if (m_OldTimeSinceStartUp <= 0) {
        m_OldTimeSinceStartUp = totalTimeSinceStartUp;
    }
    // The last time stays as it was during a pause; `Resume` sets it to 0 so that the gap is not
    // counted.
    if (IsPausing()) {
        return;
    }
    const float delta = float(totalTimeSinceStartUp - m_OldTimeSinceStartUp);
    m_OldTimeSinceStartUp = totalTimeSinceStartUp;
    m_TimerSeconds -= delta;
    m_ElapsedSeconds += delta;
    if (m_TimerSeconds <= 0) {
        return OnFinish();
    }
    OnUpdateEvent(*this);
}

std::string SimpleTimer::GetRemainingSecondsText(bool onHour) const {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    OutputRemainingSeconds(hours, minutes, seconds);
    if (onHour || hours > 0) {
        return Format(APP_TIMER_HMS_FORMAT, hours, minutes, seconds);
    }
    return Format(APP_TIMER_MS_FORMAT, hours * 60 + minutes, seconds);
}

void SimpleTimer::OutputRemainingSeconds(int& hours, int& minutes, int& seconds) const {
    // Fractions are cut off, not rounded: 125.9 s left reads as 02:05.
    const TimeSpan left = TimeSpan::FromSeconds(std::trunc(m_TimerSeconds));
    hours = int(left.TotalHours());
    minutes = left.Minutes();
    seconds = left.Seconds();
}

AppExecuteList TimerSetting::m_TimerList(64);

void TimerSetting::AppSuspend() {
    for (IAppExecuteListNode* timer : m_TimerList.ExecuteListData()) {
        static_cast<SimpleTimer*>(timer)->AppSuspend();
    }
}

void TimerSetting::AppResume() {
    for (IAppExecuteListNode* timer : m_TimerList.ExecuteListData()) {
        static_cast<SimpleTimer*>(timer)->AppResume();
    }
}

}  // namespace Ovlo
