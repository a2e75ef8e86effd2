#include "engine/animation/Animator.h"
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
constexpr int BIKE = 5;

TEST_F(LiveField, TwoLoginBonusesOfOneKindAreBothPresented) {
    Play(R"(player settled
            arrange login-day 1
            tap TitleMainWindow/BtnTap
            wait dish1/m_Skin)");
    auto& bonuses = Stored<LoginBonusData>()->LoginBonusInfoList;
    bonuses.at(1) = bonuses.at(0);
    bonuses.at(1).serif = "もうひとつ";
    Play(R"(tap m_ImgTouch
            wait "もうひとつ"
            tap m_ImgTouch
            tap WebViewWindow/closeButton
            tap FooterWindow/postButton)");
}

TEST_F(LiveField, GoodsGoOnlyWhereTheyMayStand) {
    EnterField("player settled\narrange hold goods 5\narrange open 5");
    FieldManager::Instance()->SetChangeGoodsEvent(BIKE);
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
        EXPECT_FALSE(FieldUIManager::Instance()->IsInputForbidden());
    }
}

TEST_F(LiveField, PuttingAllGoodsAwayEndsTheVisitsAndIsExplainedOnce) {
    EnterField("player settled\narrange forget-guides");
    FieldManager::Instance()->AllResetGoods();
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
