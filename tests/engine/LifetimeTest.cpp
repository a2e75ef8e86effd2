/*
 * Checks what becomes of components, callbacks, subscriptions, timers and routines when an object
 * dies, or a callback changes its own registration, while they are in use. Probe's counting
 * routine raises a number and runs a hook at each step, so a test can act from inside a running
 * routine and then read how far it came. Objects given to Destroy live on until Step ends the
 * frame, while DestroyImmediate takes effect at once. A Ref turns false when its object dies, yet
 * a pointer from Keep still holds the component's memory.
 */
#include <cmath>
#include <ctime>

#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

// The hazards of callbacks that outlive their objects. The sanitizers are the second judge here.

namespace Ovlo {
namespace {

struct Probe : Component {
    void OnDestroyed() override { ++*destructions; }

    // The first step runs without waiting, and a frame is awaited after the last one too, so
    // Count(2) raises counted twice but ends only on the frame after.
    Routine Count(int steps) {
        while (steps-- > 0) {
            ++counted;
            during();
            co_await NextFrame();
        }
    }

    // Awaits one routine directly and one through the handle of StartRoutine. The 100 is added
    // only when both have ended, so 2 + 2 + 100 = 104 marks a full run.
    Routine CountTwice() {
        co_await Count(2);
        co_await StartRoutine(Count(2));
        counted += 100;
    }

    // The dead reference has to end the routine at its first use: if it did not, the second
    // assignment would show in counted.
    Routine UseDead(Ref<Probe> other) {
        co_await WaitForSeconds(0.1f);
        other->counted = 1;
        counted = 1;
    }

    std::string order = "rice ball, long enough to live on the heap";
    int counted = 0;
    // Shared, so that a test holding a copy can read the count after the probe itself is gone.
    std::shared_ptr<int> destructions = std::make_shared<int>();
    // Count calls this even in tests that never set it, so an empty Callback must do nothing when
    // called.
    Callback<void()> during;
    Event<int> event;
};

class Lifetime : public EngineTest {
protected:
    Ref<Probe> Make(Ref<GameObject> parent = {}) {
        return GameObject::Create("probe", parent)->AddComponent<Probe>();
    }
};

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    const Ref<Probe> parent = Make();
    const Ref<Probe> child = Make(parent->Owner());
    const auto destructions = child->destructions;
    // Three requests reach the same component, through its owner, its owner's parent and itself,
    // yet OnDestroyed may run only once.
    child->Owner().Destroy();
    parent->Owner().Destroy();
    child->Remove();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(*destructions, 1);
}

TEST_F(Lifetime, TakingManyChildrenAwayTakesTimeInProportionToTheirNumber) {
    // A web page of words is tens of thousands of children of one object.
    const std::pair<const char*, std::function<void(GameObject&)>> ways[] = {
        {"with their parent", [](GameObject& parent) { parent.Destroy(); }},
        {"one by one",
         [](GameObject& parent) {
             for (const Ref<GameObject>& child : parent.Children()) {
                 child->Destroy();
             }
         }},
    };
    constexpr int FEW = 5'000;
    for (const auto& [way, takeAway] : ways) {
        // The least of a few tries, as other work on the machine only ever adds to it.
        const auto processorTime = [&](int children, int tries) {
            double least = HUGE_VAL;
            for (int i = 0; i < tries; ++i) {
                const int objects = World::Get().CountObjects();
                const Ref<GameObject> parent = GameObject::Create("parent");
                for (int child = 0; child < children; ++child) {
                    GameObject::Create("child", parent);
                }
                // The clock starts after the children are made, and Step is inside the measure
                // because that is where the destruction happens.
                const std::clock_t start = std::clock();
                takeAway(*parent);
                Step();
                least = std::min(least, double(std::clock() - start));
                // One object may remain: the parent, which survives when its children are taken
                // one by one. Counting anew at each try leaves out the parents of earlier tries.
                EXPECT_LE(World::Get().CountObjects(), objects + 1) << way;
            }
            return least;
        };
        const double few = processorTime(FEW, 5);
        // Sixteen times as many take sixteen times as long, not 256: a wide margin either way.
        EXPECT_LT(processorTime(16 * FEW, 2), 64 * few) << way;
    }
}

TEST_F(Lifetime, AKeptComponentHasItsDataAndEngineCallsOnItDoNothing) {
    const Ref<Probe> probe = Make();
    const std::shared_ptr<Probe> kept = Keep(&*probe);
    probe->Owner().Destroy();
    Step();
    const int objects = World::Get().CountObjects();

    EXPECT_FALSE(probe);
    EXPECT_TRUE(kept->order.starts_with("rice ball"));
    kept->SetActive(true);
    kept->Owner().SetParent({});
    kept->Owner().Destroy();
    EXPECT_FALSE(kept->Owner().AddComponent<Probe>());
    EXPECT_FALSE(kept->StartRoutine(kept->Count(3)).IsRunning());
    EXPECT_FALSE(Timer::EveryFrame(kept.get(), [&] { ++kept->counted; }).IsActive());
    // Gives a routine or timer that started after all the frames in which to raise counted.
    Step(2);
    EXPECT_EQ(kept->counted, 0);
    EXPECT_EQ(World::Get().CountObjects(), objects);
}

// Each closure holds the probe that its registration is tied to, so any one left behind would keep
// the memory from expiring. The timer and the routine are both far from done when the probe dies,
// and outside lives on, so its subscription has to go with the probe.
TEST_F(Lifetime, ClosuresThatKeepTheirOwnComponentAreDroppedWithIt) {
    const Ref<Probe> probe = Make();
    const std::weak_ptr<Probe> memory = Keep(&*probe);
    ReactiveProperty<int> outside;
    probe->during = [self = Keep(&*probe)] {};
    probe->event.AddListener([self = Keep(&*probe)](int) {});
    outside.Subscribe(&*probe, [self = Keep(&*probe)](int) {});
    Timer::After(&*probe, 100, [self = Keep(&*probe)] {});
    probe->StartRoutine(probe->Count(100));
    probe->Owner().Destroy();
    Step();
    EXPECT_TRUE(memory.expired());
}

TEST_F(Lifetime, ACallbackMayReplaceItself) {
    Callback<std::string()> callback;
    callback = [&, own = std::string(100, 'a')] {
        // Replaces the closure that is running, yet the next line still reads own from it, so the
        // call must keep the old closure alive until it returns.
        callback = [] { return std::string("b"); };
        return own;
    };
    EXPECT_EQ(callback().size(), 100u);
    EXPECT_EQ(callback(), "b");
}

// In the first call "a" removes itself and "b", and the listener it adds has to wait for the next
// call: "ac". The second call adds "c", then "d", which destroys the event in the middle of its
// own Invoke.
TEST_F(Lifetime, ListenersMayUnsubscribeAddOthersAndDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    Subscription first;
    Subscription second;
    first = event->AddListener([&, own = std::string(100, 'a')] {
        first.Dispose();
        second.Dispose();
        event->AddListener([&] {
            heard += "d";
            event.reset();
        });
        heard += own.front();
    });
    second = event->AddListener([&] { heard += "b"; });
    event->AddListener([&] { heard += "c"; });
    event->Invoke();
    EXPECT_EQ(heard, "ac");
    event->Invoke();
    EXPECT_EQ(heard, "accd");
}

TEST_F(Lifetime, ReactivePropertiesTellOfChangesOnlyAndOnlyTheLiving) {
    const Ref<Probe> probe = Make();
    ReactiveProperty<int> coins = 1;
    std::vector<int> heard;
    // Subscribing reports the current value at once, which is the 1 in heard; setting 1 again is
    // no change and adds nothing.
    coins.Subscribe(&*probe, [&](int value) { heard.push_back(value); });
    coins.Set(1);
    coins.Set(2);
    probe->Owner().DestroyImmediate();
    coins.Set(3);
    EXPECT_EQ(heard, (std::vector{1, 2}));
}

TEST_F(Lifetime, ATimerMayEndItself) {
    const Ref<Probe> probe = Make();
    Subscription timer;
    // Fires at 0.25 and 0.5 seconds, so twice within 0.6. The third call, at 0.75, disposes of the
    // timer from inside its own callback, and the two further seconds add nothing.
    timer = Timer::Every(&*probe, 0.25f, [&] {
        if (++probe->counted == 3) {
            timer.Dispose();
        }
    });
    Timer::After(&*probe, 0.1f, [&] { probe->order = "once"; });
    RunFor(0.6);
    EXPECT_EQ(probe->counted, 2);
    RunFor(2);
    EXPECT_EQ(probe->counted, 3);
    EXPECT_EQ(probe->order, "once");
}

TEST_F(Lifetime, ARoutineStepsAtOnceThenOnceAFrameAndAwaitsOthers) {
    const Ref<Probe> probe = Make();
    const RoutineHandle routine = probe->StartRoutine(probe->CountTwice());
    EXPECT_EQ(probe->counted, 1);
    Step();
    EXPECT_EQ(probe->counted, 2);
    Step(5);
    EXPECT_EQ(probe->counted, 104);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetime, ARoutineMayEndItselfInAnyWayAndOnAnyStep) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.SetActive(false); },
        [](Probe& probe) { probe.Owner().DestroyImmediate(); },
    };
    for (const auto& end : ways) {
        // Step 1 falls inside the StartRoutine call itself, step 2 in a later frame, so the
        // routine is ended both from its starter and from the frame loop.
        for (const int step : {1, 2}) {
            // Kept, since one of the ways destroys the component while its routine runs, and
            // counted is read afterwards.
            const std::shared_ptr<Probe> probe = Keep(&*Make());
            probe->during = [&] { probe->counted == step ? end(*probe) : void(); };
            probe->StartRoutine(probe->CountTwice());
            Step(8);
            EXPECT_EQ(probe->counted, step);
        }
    }
}

TEST_F(Lifetime, ADeadReferenceEndsTheRoutineAsAFault) {
    const Ref<Probe> probe = Make();
    const Ref<Probe> other = Make();
    probe->StartRoutine(probe->UseDead(other));
    other->Owner().Destroy();
    RunFor(1);
    EXPECT_EQ(probe->counted, 0);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Lifetime, OnlyPersistentObjectsAndTheirRoutinesOutliveAScene) {
    const Ref<Probe> passing = Make();
    const Ref<Probe> staying = Make();
    World::Get().MakePersistent(staying->Owner());
    // Counts 1 at once and needs four more frames for 5, so it has to go on running across the
    // change of scene.
    staying->StartRoutine(staying->Count(5));
    World::Get().LoadSceneInBackground("CommonTools");
    EXPECT_TRUE(passing);
    Step(6);
    EXPECT_EQ(World::Get().ActiveScene().name, "CommonTools");
    EXPECT_FALSE(passing);
    EXPECT_EQ(staying->counted, 5);
}

}  // namespace
}  // namespace Ovlo
