#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Ovlo {

/// A function that takes several frames. A component starts it (`StartRoutine`), or another routine
/// awaits it. It takes its arguments by value, and is never a lambda with captures: both would be
/// gone by its second step.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const { return !frame || frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().error) {
            std::rethrow_exception(frame.promise().error);
        }
    }

private:
    friend struct RoutineRun;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits: a condition, tested once a frame from the next frame on.
class [[nodiscard]] Wait {
public:
    Wait(bool isOver, std::function<bool()> condition)
        : isOver(isOver), condition(std::move(condition)) {}

    bool await_ready() const { return isOver; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    bool isOver;
    std::function<bool()> condition;
};

Wait NextFrame();
/// In game time.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(double seconds);

/// These two go straight on when there is nothing to wait for. A lambda written inside a `co_await`
/// captures by reference (`[&]`) or `this` only: GCC 12 destroys other captures twice.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

struct RoutineRun;

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait, and no further.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace Ovlo
