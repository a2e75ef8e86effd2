/*
 * Tests the field's effects at two levels. The Effects tests enter the field of the running game
 * and use its effect pool and effect window; the EffectComponents tests build a single component
 * from YAML and step the engine alone. Several count callbacks, because an effect that ends twice,
 * or never, would upset whoever waits for it.
 */
#include "content/IconLoadUtility.h"
#include "engine/animation/Clip.h"
#include "field/FieldUIManager.h"
#include "field/effects/EffectComponents.h"
#include "field/effects/EffectFactory.h"
#include "field/effects/FieldEffects.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace Ovlo {

namespace {

using Effects = PlayTest;

TEST_F(Effects, ThePoolReusesItsOldestLivingSpareAsNew) {
    EnterField("player settled");
    const Ref<EffectFactory> pool = EffectFactory::Instance();
    const std::vector<std::string> names{"Serif", "", "nothing"};
    // Names that yield no effect add no entry to the result, not even a null one.
    EXPECT_EQ(pool->GetEffects(names).size(), 1u);
    const auto spares = pool->GetEffects(std::vector<std::string>(3, "get_treasure"));
    spares.at(1)->scale = Vec2(5);
    spares.at(1)->layer = GameObject::UI_LAYER;
    pool->DestoryEffect(spares);
    // Given back a second time, it must not be listed twice, or two users would share one effect.
    pool->DestoryEffect({spares[1]});
    // A spare can die while it waits in the pool, so the pool has to skip it.
    spares[0]->DestroyImmediate();

    // Spares come back in the order they were returned: 0 is dead, so 1 and then 2. The third
    // request finds none left and gets a new effect. Scale and layer are back at their defaults.
    EXPECT_EQ(pool->GetEffects("get_treasure"), spares[1]);
    EXPECT_EQ(pool->GetEffects("get_treasure"), spares[2]);
    EXPECT_NE(pool->GetEffects("get_treasure"), spares[1]);
    EXPECT_EQ(spares[1]->scale, Vec2(1));
    EXPECT_EQ(spares[1]->layer, 0);
}

TEST_F(Effects, CookingShowsEachMaterialAndEndsOnce) {
    EnterField("player settled");
    int ends = 0;
    const auto cook = [&](int materials) {
        const auto dish = std::make_shared<MakingDishEffectPara>();
        dish->Materials.assign(materials, IconLoadUtility::GetIconImage(ObjKind::MATERIAL, 1));
        dish->CallbackOnAniEnd = [&] {
            ++ends;
            FieldUIManager::Instance()->FadeOut();
        };
        FieldUIManager::Instance()->Open<ShowEffectWindow>(
            std::make_shared<ShowEffecWindowPara>(dish));
    };
    cook(1);
    Play("wait material1\nabsent material3\ngone ShowEffectWindow\ngone fadeImage");
    cook(3);
    Play("wait material3\ntap skipButton");
    // The skip and this direct call both end the second dish. Its callback has not run yet, so the
    // count is still the first dish's 1; after the longer run it is 2, not 3.
    FieldUIManager::Instance()->Owner().GetComponentInChildren<Effect_MakingDish>()->OnAniEnd();
    EXPECT_EQ(ends, 1);
    Play("run 0.5\nabsent ShowEffectWindow\nrun 8");
    EXPECT_EQ(ends, 2);
}

using EffectComponents = EngineTest;

TEST_F(EffectComponents, AnEffectWhoseStateNeverEndsEndsAllTheSame) {
    // Gust leads back to itself, so the animator never reaches an end. The effect has to end by
    // the limit of Clip::LONGEST, and only once however often the state repeats.
    const auto effect = Build(R"(
Effect_ExtensionField: {}
children:
  - {name: m_Animator, Animator: {default: Gust, states: {Gust: {length: 1.01, next: Gust}}}}
)")
                            ->GetComponent<Effect_ExtensionField>();
    int ends = 0;
    const ExtensionEffectPara para([&] { ++ends; });
    effect->Init(&para);
    effect->OnAniStart();
    RunFor(Clip::LONGEST + 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectComponents, AFlipBookShowsItsDefaultInPlaceOfTheFirstPicture) {
    const auto book = Build(R"(
components: [SpriteRenderer]
SpriteAnime: {spriteRenderer: ., Default: art/kit/knob, sprites: [art/kit/card, art/kit/panel, art/kit/plate]}
)")
                          ->GetComponent<SpriteRenderer>();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 && shown.size() < 5; ++frame) {
        Step();
        // Only changes are noted, so the test doesn't depend on how many frames a picture stays.
        // Five entries reach past the wrap and show that the default replaces the first picture,
        // the card, in each round.
        if (shown.empty() || shown.back() != book->sprite->name) {
            shown.push_back(book->sprite->name);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"art/kit/knob", "art/kit/panel", "art/kit/plate",
                                               "art/kit/knob", "art/kit/panel"}));
}

TEST_F(EffectComponents, ARestartedShakeEndsWhereTheFirstBegan) {
    const auto shake =
        Build("{at: [2, 3], components: [ShakeEffect]}")->GetComponent<ShakeEffect>();
    // A duration of 0 shakes on without end, so the restart finds the object away from its place.
    // Taking that spot as the new origin would leave it displaced for good.
    shake->StartShake(0);
    RunFor(0.5);
    EXPECT_NE(shake->Owner().WorldPosition(), Vec2(2, 3));
    shake->StartShake(0.2f);
    RunFor(0.3);
    EXPECT_EQ(shake->Owner().WorldPosition(), Vec2(2, 3));
}

TEST_F(EffectComponents, ATriggerSkipsTheExcludedAndReportsOnce) {
    const auto sender = Build("{BoxCollider: {isTrigger: true}, TriggerEventSender: {}}")
                            ->GetComponent<TriggerEventSender>();
    const auto enter = [&] { return Build("components: [SphereCollider]"); };
    // The excluded sphere is built first, as Init needs its id. It overlaps the trigger like the
    // later ones, yet isn't counted.
    sender->Init({enter()->InstanceId()});
    int entries = 0;
    sender->SetTriggerOnce(true, [&](auto, auto) { ++entries; });
    Step(2);
    EXPECT_EQ(entries, 0);
    // Both enter before the next step, so a second report would show even within a single frame.
    enter();
    enter();
    Step(2);
    EXPECT_EQ(entries, 1);
}

}  // namespace

}  // namespace Ovlo
