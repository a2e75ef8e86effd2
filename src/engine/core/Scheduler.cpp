/*
 * Drives coroutines and timers from one call per frame. `Start` wraps a routine in a `RoutineRun`
 * and steps it at once; when it reaches a wait, `Wait::await_suspend` stores the suspended
 * coroutine, its condition and the frame number in the current run. Later frames test that
 * condition and resume exactly that coroutine, however deeply it is nested. Timers are
 * subscriptions to `everyFrame`, which fires after the routines have been stepped.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Ovlo {

/// One started routine, with the routines that it is awaiting.
struct RoutineRun {
    // The run being stepped, which is where a wait records itself. `Step` puts the outer one back
    // afterwards, because a routine may start another in the middle of its own step.
    static inline RoutineRun* current = nullptr;

    explicit RoutineRun(Routine routine) : root(std::move(routine)), waiting(root.frame) {
        isOver = root.await_ready();
    }

    /// Goes on if the wait is over. The test counts as running: it, too, may stop the routine.
    void Step() {
        RoutineRun* const outer = std::exchange(current, this);
        isRunning = true;
        try {
            // `isOver` is read after the condition, since the condition itself may stop this run.
            // A null condition, as from `NextFrame`, counts as met.
            if ((!condition || condition()) && !isOver) {
                waiting.resume();
                // An exception that escapes the root is kept in its promise and does not come out
                // of `resume`; this rethrows it so that it is reported below.
                root.await_resume();
            }
        } catch (const std::exception& error) {
            Log::Fault(error.what());
            isOver = true;
        }
        isRunning = false;
        current = outer;
        if (isOver || root.await_ready()) {
            Stop();
        }
    }

    void Stop() {
        isOver = true;
        // A running coroutine must not have its frame destroyed, so a stop from inside only sets
        // the flag, and `Step` calls `Stop` again once control is back.
        if (!isRunning) {
            condition = nullptr;
            // Moving the root out first leaves it empty, so that destructors in the dying frame
            // can call `Stop` again without destroying it twice.
            const Routine last = std::move(root);
        }
    }

    Routine root;
    std::coroutine_handle<> waiting;
    std::function<bool()> condition;
    std::int64_t waitFrame = -1;
    bool isRunning = false;
    bool isOver = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineRun& run = *RoutineRun::current;
    run.waiting = waiting;
    run.condition = std::move(condition);
    // A wait begun in frame 10 is first tested in frame 11, even if the scheduler reaches its run
    // again in frame 10.
    run.waitFrame = Time::FrameCount();
}

Wait NextFrame() {
    return {false, nullptr};
}

Wait WaitForSeconds(float seconds) {
    return {false, [end = Time::GameTime() + seconds] { return Time::GameTime() >= end; }};
}

Wait WaitForSecondsRealtime(double seconds) {
    const double end = Time::RealtimeSinceStartup() + seconds;
    return {false, [end] { return Time::RealtimeSinceStartup() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    const bool isOver = condition();
    return {isOver, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) {
        locked->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& started) {
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
    started.emplace_back(run);
    run->Step();
    return RoutineHandle(run);
}

void Scheduler::Step() {
    // Goes by index because a step may start routines and so grow the vector. The runs themselves
    // stay put on the heap, and ended ones are erased only after the loop.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (!run.isOver && run.waitFrame < Time::FrameCount()) {
            run.Step();
        }
    }
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
    everyFrame.Invoke();
}

Subscription Timer::EveryFrame(Subscriber* owner, std::function<void()> tick) {
    return Scheduler::Get().everyFrame.Subscribe(owner, std::move(tick));
}

Subscription Timer::Every(Subscriber* owner, float seconds, std::function<void()> tick) {
    return EveryFrame(owner, [=, due = Time::GameTime() + seconds]() mutable {
        if (Time::GameTime() >= due) {
            // Keeps the rhythm after a small delay but does not pile up missed ticks: with a
            // period of 1 and a tick due at 5, running at 5.2 sets 6, while running at 7.5 sets
            // 7.5.
            due = std::max(due + seconds, Time::GameTime());
            tick();
        }
    });
}

Subscription Timer::After(Subscriber* owner, float seconds, std::function<void()> tick) {
    // The closure needs a subscription that exists only once `Every` has returned, so both share a
    // slot that is filled afterwards. Disposing before the tick keeps a tick that throws from
    // repeating.
    const auto self = std::make_shared<Subscription>();
    *self = Every(owner, seconds, [=] {
        self->Dispose();
        tick();
    });
    return *self;
}

}  // namespace Ovlo
