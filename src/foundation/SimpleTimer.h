#pragma once

#include <string>
#include <vector>

#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// A member of an `AppExecuteList`. It remembers its own position there, or -1.
class IAppExecuteListNode {
public:
    virtual ~IAppExecuteListNode() = default;

    virtual int GetListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
    virtual void Execute(double totalTimeSinceStartUp) = 0;
};

/// Things to tick, which may leave the list during their tick. It does not own them.
class AppExecuteList {
public:
    explicit AppExecuteList(int capacity) { m_List.reserve(capacity); }

    int Count() const { return int(m_List.size()); }
    const std::vector<IAppExecuteListNode*>& ExecuteListData() const { return m_List; }

    void Add(IAppExecuteListNode* node);
    void Remove(IAppExecuteListNode* node);
    void Clear();
    void Execute(double totalTimeSinceStartUp);

private:
    std::vector<IAppExecuteListNode*> m_List;
};

/// A countdown in real time that can be paused. Its owner ticks it with `Execute`.
class SimpleTimer : public IAppExecuteListNode {
public:
    static constexpr std::string_view APP_TIMER_HMS_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr std::string_view APP_TIMER_MS_FORMAT = "{0:D2}:{1:D2}";

    SimpleTimer() = default;
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;
    ~SimpleTimer() override;

    /// Whether time spent in the background counts.
    bool IsPlayingOnSuspend = false;
    /// After each tick that leaves time remaining.
    ParameterDel<SimpleTimer&> OnUpdateEvent;
    /// When it runs out or is stopped.
    NoParameterDel OnStopEvent;

    float RemainingSeconds() const { return m_TimerSeconds; }
    float ElapsedSeconds() const { return m_ElapsedSeconds; }
    float ElapsedRate() const;
    bool IsPlaying() const { return m_IsPlay; }
    bool IsPausing() const { return m_IsPause || (m_IsSuspend && !IsPlayingOnSuspend); }

    /// Counting begins at the next tick.
    virtual void Play(float seconds);
    /// Starts a timer that is not playing.
    virtual void AddTime(float seconds);
    /// Exchanges the remaining and the elapsed time.
    virtual void ReverseTime();
    virtual void Stop();
    /// Leaves the list of running timers and forgets the callbacks, calling neither.
    virtual void Delete();
    virtual void Pause() { m_IsPause = true; }
    virtual void Resume();
    virtual void AppSuspend() { m_IsSuspend = true; }
    virtual void AppResume();
    void Execute(double totalTimeSinceStartUp) override;

    /// "02:05", or "01:02:05" from an hour on and whenever `onHour` is set.
    virtual std::string GetRemainingSecondsText(bool onHour) const;
    virtual void OutputRemainingSeconds(int& hours, int& minutes, int& seconds) const;

    int GetListIndex() const override { return m_ListIndex; }
    void SetListIndex(int index) override { m_ListIndex = index; }

protected:
    virtual void OnFinish() { Stop(); }

    /// The real time of the last tick; 0 when the next tick is to count nothing.
    double m_OldTimeSinceStartUp = 0;
    bool m_IsPlay = false;
    bool m_IsPause = false;

private:
    float m_TimerSeconds = 0;
    float m_ElapsedSeconds = 0;
    bool m_IsSuspend = false;
    int m_ListIndex = -1;
};

/// Keeps track of the running timers, so that all can be ticked, suspended or resumed at once.
class TimerSetting : public SceneSingleton<TimerSetting> {
public:
    static void AddTimer(SimpleTimer* timer) { m_TimerList.Add(timer); }
    static void RemoveTimer(SimpleTimer* timer) { m_TimerList.Remove(timer); }

    void Execute(double totalTimeSinceStartUp) { m_TimerList.Execute(totalTimeSinceStartUp); }
    void AppSuspend();
    void AppResume();

protected:
    void Initialize() override { SetEnabled(false); }
    void Release() override { m_TimerList.Clear(); }

private:
    static AppExecuteList m_TimerList;

    OVLO_DESCRIBE(TimerSetting, ())
};

}  // namespace Ovlo
