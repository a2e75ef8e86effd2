#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace Ovlo {

/// Steps every started routine and timer, once a frame.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs the routine's first step. `started` gets the handle before that, so that the routine
    /// can be stopped from within its first step.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& started);
    void Step();

    Event<> everyFrame;

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

/// Timers in game time. They tick at most once a frame, also while their owner is hidden, and end
/// when it is destroyed.
namespace Timer {

Subscription After(Subscriber* owner, float seconds, std::function<void()> tick);
Subscription Every(Subscriber* owner, float seconds, std::function<void()> tick);
Subscription EveryFrame(Subscriber* owner, std::function<void()> tick);

}  // namespace Timer

}  // namespace Ovlo
