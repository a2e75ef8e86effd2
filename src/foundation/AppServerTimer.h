#pragma once

#include "foundation/DateUtils.h"
#include "foundation/SimpleTimer.h"

namespace Ovlo {

/// The server clock: the time in the last answer, plus the real time since it arrived. Until the
/// first answer it runs on from the device's date. It is a timer that never runs out.
class AppServerTimer : public SimpleTimer, public SingletonBase<AppServerTimer> {
public:
    /// A text that is no date changes nothing.
    void UpdateServerDate(std::string_view date);
    void UpdateServerDate(DateTime date);
    DateTime GetServerDate() const;

    void Play(float seconds) override;
    void Stop() override;
    void Resume() override { m_IsPause = false; }
    void Execute(double totalTimeSinceStartUp) override;

protected:
    void Initialize() override;
    void OnFinish() override {}

private:
    DateTime m_ServerDate = DateUtils::UNIX_EPOCH;
};

}  // namespace Ovlo
