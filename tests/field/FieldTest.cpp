/*
 * Drives the field scene with scripts of player steps and checks what is on screen and which
 * requests went out. The first two tests come in through the title window; the later ones start
 * with `EnterField` and then call the field's managers directly for what a script cannot do.
 * Statements between two `Play` calls work on the live scene where the last step left it, so their
 * order matters. Tests that loop over several cases stay in one scene, so each pass must leave the
 * field ready for the next.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/World.h"
#include "field/FieldManager.h"
#include "field/FieldObjManager.h"
#include "field/FieldUIManager.h"
#include "field/bars/HideButtonWindow.h"
#include "field/camera/FieldSlideHint.h"
#include "field/guides/TutorialGuidePoper.h"
#include "field/visitors/CharaControl.h"
#include "foundation/DataStore.h"
#include "model/collection/LoginBonusData.h"
#include "support/PlayTest.h"

namespace Ovlo {

namespace {

using LiveField = PlayTest;

constexpr int CHAIR = 1;
// Must agree with the 5 written out in the placement script, as in `hold goods 5`, `"goods_id": 5`
// and `GoodsObj_005`.
constexpr int BIKE = 5;

TEST_F(LiveField, TwoLoginBonusesOfOneKindAreBothPresented) {
    Play(R"(player settled
            arrange login-day 1
            tap TitleMainWindow/BtnTap
            wait dish1/m_Skin)");
    auto& bonuses = Stored<LoginBonusData>()->LoginBonusInfoList;
    // Copying the whole entry makes the second bonus the same kind as the first. Its `serif` is
    // then the one thing by which the script can tell the second presentation from the first. Both
    // edits must come before the tap that moves on to it.
    bonuses.at(1) = bonuses.at(0);
    bonuses.at(1).serif = "もうひとつ";
    Play(R"(tap m_ImgTouch
            wait "もうひとつ"
            tap m_ImgTouch
            tap WebViewWindow/closeButton
            tap FooterWindow/postButton)");
}

// The field waits for its content behind the black cover, long after the login's answer has
// taken the icon of its request away: the player sees the loading icon, never a black window.
TEST_F(LiveField, TheLoadingIconShowsWhileTheFieldWaitsForItsContent) {
    // Evicting the prefab and timing out its request makes the content late. `sent home` and `run
    // 5` go well past the login, and `absent dish1` proves that the field is still unfinished when
    // the cover and the icon are looked for. The icon must go once the dish is there.
    Play(R"(player settled
            evict map/prefabs/bg/bg.prefab
            fault timeout /map/prefabs/bg
            tap TitleMainWindow/BtnTap
            scene Field
            sent home
            run 5
            absent dish1
            wait fadeImage
            wait Loading/flower
            wait dish1/m_Skin
            gone Loading/flower)");
}

TEST_F(LiveField, GoodsGoOnlyWhereTheyMayStand) {
    EnterField("player settled\narrange hold goods 5\narrange open 5");
    FieldManager::Instance()->SetChangeGoodsEvent(BIKE);
    // While goods are being placed, the visitor, the shop button and the label are hidden. The tap
    // at 600 670 must send nothing, and `run 1` gives a wrong request time to go out before
    // `unsent` looks. The first try at area5 is refused by the server: placement must survive the
    // error window, so that the second tap can succeed.
    Play(R"(gone fadeImage
            absent Chara1001
            absent FooterWindow/shopButton
            absent "のこり"
            tap-at 600 670
            run 1
            unsent goods/set
            drag 700 400 50 400
            fault status:2 goods/set
            tap area5
            tap ErrorTextWindow/buttonNegative
            tap area5
            sent goods/set {"field_id": 2, "area_id": 5, "goods_id": 5}
            wait area5/GoodsObj_005
            wait FooterWindow/shopButton
            absent ChangeGoodsTopWindow
            absent m_SkinOnUnlock)");
}

TEST_F(LiveField, EveryWayOutOfPlacementGivesTheFieldBack) {
    EnterField("player settled");
    // The tap on area1 belongs here because a settled player already has goods 1 there: choosing
    // the same place ends the placement without a `goods/set`.
    for (const std::string way :
         {"tap area1", "tap ChangeGoodsTopWindow/m_BtnBack", "pause\nresume"}) {
        SCOPED_TRACE(way);
        FieldManager::Instance()->SetChangeGoodsEvent(CHAIR);
        Play("gone fadeImage\n" + way + R"(
            wait FooterWindow/shopButton
            unsent goods/set
            absent ChangeGoodsTopWindow
            absent m_SkinOnUnlock
            wait "のこり"
            wait area1/Serif)");
        // The windows can be back while touches are still blocked, which the script's `wait` steps
        // would not notice.
        EXPECT_FALSE(FieldUIManager::Instance()->IsInputForbidden());
    }
}

// The owl that brings goods shows for the half second before they are placed; it must come and go
// softly, never popping in or out at full strength.
TEST_F(LiveField, TheOwlThatBringsGoodsFadesInAndOut) {
    EnterField("player settled");
    FieldManager::Instance()->SetChangeGoodsEvent(CHAIR);
    Play("gone fadeImage\ntap area1");
    std::vector<float> alphas;
    // Looks up to 120 times, 0.02 s apart, so for about 2.4 s. The owl is searched for anew each
    // time because it is not there at first and goes away again.
    for (int frame = 0; frame < 120; ++frame) {
        const auto shown = World::Get().FindAll<SpriteRenderer>();
        const auto owl = std::find_if(shown.begin(), shown.end(), [](const auto& renderer) {
            return renderer->Owner().name == "m_PictWrennet";
        });
        if (owl != shown.end()) {
            alphas.push_back((*owl)->color.a);
        } else if (!alphas.empty()) {
            // Looks before the owl appears are passed over; once it has been seen, its first
            // absence ends the record.
            break;
        }
        Play("run 0.02");
    }
    // Ten looks are 0.2 s of the owl. The assertion also has to stop the test here, since `front`
    // and `back` must not be called on an empty vector.
    ASSERT_GE(alphas.size(), 10u);
    EXPECT_LT(alphas.front(), 0.3f);
    EXPECT_LT(alphas.back(), 0.3f);
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.99f);
    // With steps below 0.4, the way from under 0.3 to over 0.99 takes at least two of them, so a
    // jump from 0 to 1 fails.
    for (std::size_t each = 1; each < alphas.size(); ++each) {
        EXPECT_LT(std::abs(alphas[each] - alphas[each - 1]), 0.4f) << "frame " << each;
    }
}

/// Where the pictures below that object, but not below its parts named `except`, lie together.
Rect PicturesOf(const GameObject& object, std::string_view except = {}) {
    // Starts inside out, so that the first picture replaces both corners. If no picture matches,
    // this inverted rectangle is what comes back.
    Rect all{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Ref<SpriteRenderer>& each : World::Get().FindAll<SpriteRenderer>()) {
        // With an empty `except`, or one that names no descendant, nothing is skipped.
        const Ref<GameObject> skipped = except.empty() ? nullptr : object.FindDescendant(except);
        if (!each->Owner().IsWithin(object) || (skipped && each->Owner().IsWithin(*skipped))) {
            continue;
        }
        const Rect bounds = each->WorldBounds();
        // Grows to hold both: (0, 0)-(2, 1) joined with (1, -1)-(3, 0.5) gives (0, -1)-(3, 1).
        all = {{std::min(all.min.x, bounds.min.x), std::min(all.min.y, bounds.min.y)},
               {std::max(all.max.x, bounds.max.x), std::max(all.max.y, bounds.max.y)}};
    }
    return all;
}

// A close-up's bonus floats up between the visitor and its words, over neither: not over the
// rabbit's long ears, nor over the tanuki's leaf.
TEST_F(LiveField, ABonusOnACloseUpCoversNeitherTheVisitorNorItsWords) {
    EnterField(R"(player settled
                  arrange place 1 1
                  arrange place 2 3
                  arrange visitor 1 1002 message 30
                  arrange visitor 2 2001 message 30)");
    for (const int area : {1, 2}) {
        SCOPED_TRACE(area);
        // The bonus is moving, so it is measured at a fixed 0.9 s after its animation appears;
        // another delay would measure another height.
        Play("tap area" + std::to_string(area) +
             "/Serif\nwait m_Message\ntap-at 100 1200\nwait GetHanamaruAnim\nrun 0.9");
        GameObject& scene = World::Get().ActiveScene();
        const Ref<GameObject> window = scene.FindDescendant("CharaUpMessageWindow");
        ASSERT_TRUE(window);
        const Ref<GameObject> chara = window->FindDescendant("m_CharaParent");
        const Ref<GameObject> speech = window->FindDescendant("speech");
        const Ref<GameObject> pill =
            scene.FindDescendant("GetHanamaruAnim")->FindDescendant("plate");
        const Rect bonus = PicturesOf(*pill);
        // Y grows upwards, so this compares the bonus's lower edge with the visitor's top.
        // Pictures under `Effect` do not count as part of the visitor.
        EXPECT_GT(bonus.min.y, PicturesOf(*chara, "Effect").max.y);
        const Ref<GameObject> tail = speech->FindDescendant("tail");
        // The tail's lower edge is the limit from above. With the visitor's top at 2 and the
        // tail's bottom at 3, the bonus has to fit between 2 and 3.
        EXPECT_LT(bonus.max.y, tail->LocalToWorld().Bounds(tail->LocalRect()).min.y);
        // Closes the close-up and waits for the field, so that the next pass finds its own window
        // and bonus and not these.
        Play("wait m_BtnImg\ntap m_BtnImg\nwait FooterWindow/shopButton\ngone fadeImage");
    }
}

TEST_F(LiveField, PuttingAllGoodsAwayEndsTheVisitsAndIsExplainedOnce) {
    EnterField("player settled\narrange forget-guides");
    FieldManager::Instance()->AllResetGoods();
    // Answering no keeps the goods, so the second call still has something to put away. That call
    // must go straight to the question, as guide 5 has been reported by then.
    Play(R"(tap ImageGuideWindow/buttonNext
            sent guide/update {"guide_id": 5}
            tap "いいえ")");
    FieldManager::Instance()->AllResetGoods();
    Play(R"(absent ImageGuideWindow
            tap "はい"
            wait "全てのざっかを片付けました"
            absent GoodsObj_001
            absent Chara1001)");
}

TEST_F(LiveField, AGuideIsPagedThroughAndAlwaysCloses) {
    EnterField("player settled\narrange forget-guides");
    TutorialGuidePoper::Instance()->Send(GuideID::Shop);
    // The request goes out with the last page's button, not when the guide opens or is paged. The
    // server's refusal must not keep the window open.
    Play(R"(tap "つぎへ"
            wait "わかった"
            unsent guide/update
            fault status:2 guide/update
            tap "わかった"
            tap ErrorTextWindow/buttonNegative
            gone ImageGuideWindow)");
    TutorialGuidePoper::Instance()->Send(99);
    Play("gone ImageGuideWindow");
}

TEST_F(LiveField, TheScreenshotModeShowsOnlyTheFieldHoweverItEnds) {
    EnterField("player settled");
    for (const std::string way : {"tap-at 150 620", "pause\nresume"}) {
        SCOPED_TRACE(way);
        FieldUIManager::Instance()->Open<HideButtonWindow>();
        // The drag comes first to show that moving the field about does not end the mode:
        // everything must still be hidden after it.
        Play(R"(drag 100 300 200 300
                absent Serif
                absent "のこり"
                absent rightSprite
                absent HeaderWindow/coins
                absent FooterWindow/shopButton
                )" +
             way + R"(
                wait area1/Serif
                wait "のこり"
                wait rightSprite
                wait HeaderWindow/buttonOption)");
    }
}

TEST_F(LiveField, WhatTheSceneOrTheContentLacksIsLeftOut) {
    EnterField("player settled");
    const auto state = Stored<FieldData>();
    // Each of these edits spoils one stored entry in a different way, and a single refresh then
    // meets them together. Area 1 loses its visitor but must keep its goods, which still take a
    // tap.
    state->AreaData.at(0)->chara_id = 9001;
    state->AreaData.at(1)->goods_id = 999;
    state->AreaData.at(2)->area_id = INT_MIN;
    state->AreaData.at(3)->area_id = 5;
    state->AreaData.at(4)->field_id = 3;
    state->CookingData.at(1)->field_id = 0;
    FieldManager::Instance()->SetActiveField(true, true);
    Play("run 1\nabsent Serif\ntap area1/GoodsObj_001");

    state->CookingData.clear();
    World::Get().LoadScene("Field");
    // The manager is taken out before the new scene runs a frame, and `DestroyDoomed` carries the
    // removal out at once. The test can then call `Init` and `UpdateFieldObjs` itself, in that
    // order. The dish ends up as `m_SkinNoDish` because the cooking data was cleared above.
    World::Get().FindFirst<FieldManager>()->Remove();
    const Ref<FieldObjManager> field = World::Get().FindFirst<FieldObjManager>();
    World::Get().DestroyDoomed();
    Play("run 0.1");
    field->Init();
    Play("run 0.5");
    ASSERT_FALSE(field->IsPrepareField());
    field->UpdateFieldObjs();
    Play("wait dish1/m_SkinNoDish\nwait area1/GoodsObj_001");
}

TEST_F(LiveField, ASceneWithoutItsSlideHintAndACharacterWithoutItsAnimatorGoOn) {
    EnterField("player settled");
    World::Get().FindFirst<FieldSlideHint>()->Remove();
    const Ref<CharaControl> chara = World::Get().FindFirst<CharaControl>();
    bool isCalledBack = false;
    // Set while the animator is still there. Once it is removed no animation can end, so the
    // callback must stay silent while the field goes on.
    chara->SetCallbackOnAniEnd([&] { isCalledBack = true; });
    chara->GetComponent<Animator>()->Remove();
    World::Get().DestroyDoomed();

    FieldUIManager::Instance()->Open<HideButtonWindow>();
    Play(R"(absent FooterWindow/shopButton
            tap-at 150 620
            wait FooterWindow/shopButton)");
    EXPECT_FALSE(isCalledBack);
}

TEST_F(LiveField, RefreshingAFullFieldLeavesNothingBehind) {
    EnterField("player rich");
    // Sixty refreshes, 0.1 s apart. The first round fills the pools; the second may add fewer than
    // 20 objects, so even one object left behind by each refresh, 60 in the round, would fail.
    const auto countAfterRefreshes = [&] {
        for (int i = 0; i < 60; ++i) {
            FieldManager::Instance()->SetActiveField(true, true);
            Play("run 0.1");
        }
        return World::Get().CountObjects();
    };
    // By then the pool holds as many of each effect as the visitors are likely to wear at once.
    const int settled = countAfterRefreshes();
    EXPECT_LT(countAfterRefreshes(), settled + 20);
}

}  // namespace

}  // namespace Ovlo
