/*
 * Steps a list of timed entries once per update and drops those that are over. The public Add
 * methods build an entry of the fitting kind, and the private Add gives it an id and its starting
 * time. Each kind overrides Step to decide when its delegates run, then leaves the countdown to
 * the base, while IsOver tells OnUpdate to erase the entry.
 */
#include "foundation/AutoTimer.h"

#include "engine/core/Time.h"

namespace Ovlo {

struct AutoTimer::RMethod {
    virtual ~RMethod() = default;

    virtual void Step() {
        if (time > 0) {
            time -= Time::DeltaTime();
        }
    }

    virtual void Invoke() { noMethod(); }

    bool IsOver = false;
    int MethodID = 0;
    float time = 0;
    NoParameterDel noMethod;
};

struct AutoTimer::DelayRMethod : RMethod {
    void Step() override {
        // The test comes before the countdown. A delay of 0.1 with frames of 0.06 goes 0.1, 0.04,
        // -0.02, so the call comes in the third step; a delay of 0 is called in the first.
        if (time <= 0) {
            IsOver = true;
            Invoke();
        }
        RMethod::Step();
    }
};

struct AutoTimer::IntervalRMethod : RMethod {
    void Step() override {
        if (time <= 0) {
            // Restarts from the full interval and drops the overrun: with an interval of 1 and
            // time at -0.5, time becomes 1, not 0.5. A long frame thus gives one call, not
            // several.
            time = intervalTime;
            IsOver = boolMethod();
        }
        RMethod::Step();
    }

    float intervalTime = 0;
    ReturnBoolDel boolMethod;
};

struct AutoTimer::UpdateRMethod : RMethod {
    void Step() override {
        if (!isInfiniteTime && time <= 0) {
            IsOver = true;
            return onEnd();
        }
        Invoke();
        RMethod::Step();
    }

    void Invoke() override {
        RMethod::Invoke();
        IsOver = boolMethod();
        if (onUpdate) {
            // With maxTime 2, a time of 2 reports 0 and a time of 0.5 reports 0.75. Step ends the
            // entry at time 0 or below before it gets here, so a duration of 0 never divides by
            // zero.
            onUpdate(Clamp01(1 - time / maxTime));
        }
    }

    ReturnBoolDel boolMethod;
    bool isInfiniteTime = false;
    NoParameterDel onEnd;
    float maxTime = 0;
    FloatParameterDel onUpdate;
};

int AutoTimer::AddDelay(float delayTime, NoParameterDel method) {
    const auto entry = std::make_shared<DelayRMethod>();
    entry->noMethod = std::move(method);
    return Add(entry, delayTime);
}

int AutoTimer::AddInterval(float intervalTime, ReturnBoolDel method) {
    const auto entry = std::make_shared<IntervalRMethod>();
    entry->intervalTime = intervalTime;
    entry->boolMethod = std::move(method);
    return Add(entry, intervalTime);
}

int AutoTimer::AddUpdate(float time, FloatParameterDel onUpdate, NoParameterDel onEnd) {
    const auto entry = std::make_shared<UpdateRMethod>();
    entry->maxTime = time;
    entry->onUpdate = std::move(onUpdate);
    entry->onEnd = std::move(onEnd);
    return Add(entry, time);
}

int AutoTimer::AddUpdate(float time, NoParameterDel method) {
    const auto entry = std::make_shared<UpdateRMethod>();
    entry->noMethod = std::move(method);
    return Add(entry, time);
}

int AutoTimer::AddUpdate(float time, ReturnBoolDel method) {
    const auto entry = std::make_shared<UpdateRMethod>();
    entry->boolMethod = std::move(method);
    return Add(entry, time);
}

int AutoTimer::AddUpdate(ReturnBoolDel method) {
    const auto entry = std::make_shared<UpdateRMethod>();
    entry->isInfiniteTime = true;
    entry->boolMethod = std::move(method);
    // The flag turns off the end test, and a time below zero also keeps the base Step from
    // counting down.
    return Add(entry, -1);
}

void AutoTimer::DeleteMethod(int id) {
    // An id that has already ended matches nothing. ClearAll doesn't reset the counter, so an old
    // id doesn't hit a newer entry.
    std::erase_if(rMethods, [id](const auto& entry) { return entry->MethodID == id; });
}

// Callbacks add and delete entries, their own too: hence the index, and the hold on the entry.
void AutoTimer::OnUpdate() {
    // The size is read anew on each pass, so an entry added by a callback takes its first step in
    // this same frame.
    for (std::size_t i = 0; i < rMethods.size();) {
        if (const std::shared_ptr<RMethod> entry = rMethods[i]; !entry->IsOver) {
            entry->Step();
        }
        // The slot is looked up again instead of using the held entry: after a callback has
        // deleted something, i may lie past the end or hold a different entry.
        if (i < rMethods.size() && rMethods[i]->IsOver) {
            rMethods.erase(rMethods.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

int AutoTimer::Add(std::shared_ptr<RMethod> entry, float time) {
    entry->MethodID = ++methodID;
    entry->time = time;
    rMethods.push_back(std::move(entry));
    return methodID;
}

}  // namespace Ovlo
