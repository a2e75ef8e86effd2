/*
 * Runs figures built from templates through engine frames and checks what their animators did:
 * where the bones ended up, which state is current and which events were called. The clips' events
 * append words to a recording component, so one string shows both the order and the number of
 * calls. The first tests share one figure with a looping state, a state that hands on and a second
 * layer. The last one builds a figure for each odd time or key value.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/animation/Clip.h"
#include "engine/animation/Skeleton.h"
#include "engine/bundles/Resources.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

// Events name Note in the template, as in Note(i), and each call appends its word with nothing
// between. An event that fires twice therefore reads as "ii", and a lost or repeated one shows at
// once.
struct Cues : Component {
    void Note(std::string word) { heard += word; }

    std::string heard;

    OVLO_DESCRIBE(Cues, (Component), Note)
};

// Constructed before any test runs, so that the templates below can name Cues among their
// components.
const RegisterComponents<Cues> registered;

class Animation : public EngineTest {
protected:
    // The arm rests at (1, 1) with scale 3, and the expected numbers below are all built on that
    // pose: position keys are added to it, scale keys multiply it.
    Ref<GameObject> figure = Build(R"yaml(
        components: [Cues, Skeleton]
        Animator:
          default: Idle
          states:
            Idle: {length: 1, loop: true, linear: true, tracks: {arm.x: {0: 0, 1: 10}}, events: {0.5: Note(i)}}
            Hop: {length: 0.5, next: Idle, tracks: {arm.y: {0: 4}}, events: {0: Note(<), 0.5: Note(>)}}
            Far: {tracks: {arm.x: {0: 100}}}
          layers:
            - states: {Grow: {tracks: {arm.scale: {0: 2}, arm.x: {0: -1}}}}
        children:
          - {name: arm, at: [1, 1], scale: 3}
          - {name: hat, BoneFollower: {boneName: arm}})yaml");
    Ref<Animator> animator = figure->GetComponent<Animator>();
    Ref<GameObject> arm = figure->FindChild("arm");
    // Members are initialised in the order of their declaration, so figure must stay above the
    // three that are looked up in it. This one refers into the component itself and shows later
    // events without another lookup.
    std::string& heard = figure->GetComponent<Cues>()->heard;
};

TEST_F(Animation, KeysAreRelativeToThePoseAndLoopsRepeatTheirEvents) {
    // Two whole loops and 0.3 of a third: the linear track gives 0.3 * 10 = 3 on top of the rest
    // position 1. The event at 0.5 has come at 0.5 and 1.5 but not yet at 2.5, hence two words.
    RunFor(2.3);
    EXPECT_NEAR(arm->anchoredPosition.x, 1 + 3, 0.01);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.3, 0.01);
    EXPECT_EQ(heard, "ii");
    EXPECT_EQ(figure->FindChild("hat")->WorldPosition(), arm->WorldPosition());
}

TEST_F(Animation, AStateFiresItsFirstAndLastEventOnceAndHandsOn) {
    animator->Play("Hop");
    Step();
    EXPECT_EQ(arm->anchoredPosition, Vec2(1, 5));
    // Hop ends after 0.5 seconds, so Idle has run for about 0.2 and its own event at 0.5 is still
    // to come. Idle has no track for y, which therefore falls back to the rest value 1.
    RunFor(0.7);
    EXPECT_EQ(heard, "<>");
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(arm->anchoredPosition.y, 1);
}

TEST_F(Animation, CrossFadesBlendLayersOverrideAndHidingResets) {
    animator->CrossFade("Far", 1);
    // Half of the fade has passed, so both states weigh the same: Idle has moved on to 5 while Far
    // holds 100, which gives 52.5 above the rest position 1.
    RunFor(0.5);
    EXPECT_EQ(animator->NextState().name, "Far");
    EXPECT_NEAR(arm->anchoredPosition.x, 1 + (5 + 100) / 2.0, 0.1);

    animator->Play("Grow", 1);
    // The fade has ended by now, at 1.5 of its 1 second. Far alone would put x at 101, but Grow's
    // layer lies above and its key of -1 replaces that: 1 - 1 = 0. The scale is 3 * 2 = 6.
    RunFor(1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(arm->anchoredPosition.x, 0);
    EXPECT_EQ(arm->scale, Vec2(6));

    figure->SetActive(false);
    figure->SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(arm->scale, Vec2(3));
}

using OddTimes = EngineTest;

// Whatever a downloaded template says of a state's times, what waits on the state's end, or on its
// last event, sees it in time, and a number that measures nothing is refused and named.
TEST_F(OddTimes, NoStateOutlastsTheLongestNorLosesItsLastEvent) {
    const double NOTHING = std::numeric_limits<double>::quiet_NaN();
    const double ENDLESS = std::numeric_limits<double>::infinity();
    // The cue is the event's time as the template spells it, since it is a map key. A null fault
    // means that the odd value is accepted without complaint, as for an event at -5, which must
    // still be heard.
    struct Odd {
        Value length;
        std::string cue;
        Value key;
        const char* fault;
    };
    const Odd odd[] = {
        {NOTHING, "1", 0, "null is not a number"},
        {ENDLESS, "1", 0, "null is not a number"},
        {1e9, "1e9", 0, "seconds at most"},
        {1, "-5", 0, nullptr},
        {1, "1e39", 0, "is not a time"},
        {1, "1", NOTHING, "is not a key's value"},
        {1, "1", -ENDLESS, "is not a key's value"},
    };
    for (const Odd& each : odd) {
        SCOPED_TRACE(each.length.ToJson() + " " + each.cue + " " + each.key.ToJson());
        const Value state = Value::Map{{"length", each.length},
                                       {"tracks", Value::Map{{"x", Value::Map{{"0", each.key}}}}},
                                       {"events", Value::Map{{each.cue, "Note(end)"}}}};
        const Value figure = Value::Map{
            {"components", Value::Array{"Cues"}},
            {"Animator", Value::Map{{"default", "End"}, {"states", Value::Map{{"End", state}}}}}};
        // The values go in directly and not as YAML text, so NaN and infinity reach the template
        // as they are. The name given here is the one that the fault must mention.
        const Ref<GameObject> object =
            Template(Resources::Archive(), std::make_shared<Value>(figure), "test.yaml")
                .Instantiate({});
        if (each.fault) {
            // Exactly one fault is expected, which holds both the template's name and the reason.
            EXPECT_THAT(TakeFaults(),
                        testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.yaml"),
                                                            testing::HasSubstr(each.fault))));
        }
        // Even the state that asks for 1e9 seconds must be over by now. In every case the event is
        // heard exactly once, and a refused key value must not have reached the position.
        RunFor(Clip::LONGEST + 1);
        EXPECT_EQ(object->GetComponent<Cues>()->heard, "end");
        EXPECT_GE(object->GetComponent<Animator>()->CurrentState().normalizedTime, 1);
        EXPECT_TRUE(std::isfinite(object->anchoredPosition.x));
    }
}

}  // namespace
}  // namespace Ovlo
