#include "engine/animation/Animator.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

struct Cues : Component {
    void Note(std::string word) { heard += word; }

    std::string heard;

    OVLO_DESCRIBE(Cues, (Component), Note)
};

const RegisterComponents<Cues> registered;

class Animation : public EngineTest {
protected:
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
    std::string& heard = figure->GetComponent<Cues>()->heard;
};

TEST_F(Animation, KeysAreRelativeToThePoseAndLoopsRepeatTheirEvents) {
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
    RunFor(0.7);
    EXPECT_EQ(heard, "<>");
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(arm->anchoredPosition.y, 1);
}

TEST_F(Animation, CrossFadesBlendLayersOverrideAndHidingResets) {
    animator->CrossFade("Far", 1);
    RunFor(0.5);
    EXPECT_EQ(animator->NextState().name, "Far");
    EXPECT_NEAR(arm->anchoredPosition.x, 1 + (5 + 100) / 2.0, 0.1);

    animator->Play("Grow", 1);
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

}  // namespace
}  // namespace Ovlo
