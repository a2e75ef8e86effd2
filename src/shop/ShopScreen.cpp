#include "shop/ShopScreen.h"

#include <algorithm>

#include "content/AssetBundlePathHandler.h"
#include "field/FieldManager.h"
#include "field/FieldUIManager.h"
#include "shop/ShopCommonMethod.h"
#include "shop/store/ShopWindow.h"
#include "sound/SoundManager.h"

namespace Ovlo {

namespace {

void SetActiveField(bool isActive, bool isUpdate) {
    if (const Ref<FieldManager> field = FieldManager::Instance()) {
        field->SetActiveField(isActive, isUpdate);
    }
}

}  // namespace

Ref<ShopScreen> ShopScreen::FindOpen() {
    for (const Ref<WindowBase>& window : BaseUIManager::Instance()->NowOpenWindows()) {
        if (const Ref<ShopScreen> screen = window.As<ShopScreen>()) {
            return screen;
        }
    }
    return {};
}

void ShopScreen::OnClick_BackBtn() {
    ShopCommonMethod::Connect_UpdateNewIcon(WhileAlive([this] {
        FieldManager::Instance()->UpdateDataAndFirldObj(WhileAlive([this] { CloseToField(); }));
    }));
}

void ShopScreen::CloseToField() {
    callback = [] { FieldUIManager::Instance()->AllShow(true); };
    // A recipe dialog may still wait there for a purchase that never came about.
    baseUIManager->ClearStandByWindow();
    CloseWindow();
}

void ShopScreen::OnChangeGoods(int goodsId) {
    callback = [goodsId] { FieldManager::Instance()->SetChangeGoodsEvent(goodsId); };
    baseUIManager->ClearStandByWindow();
    CancelAutoFedeout();
    CloseWindowAndSetStandBy();
}

void ShopScreen::OnChangeDish(int dishId, FieldType type) {
    callback = [dishId, type] { FieldManager::Instance()->ChangeDish(type, dishId); };
    baseUIManager->ClearStandByWindow();
    SetActiveField(true, true);
    FieldManager::Instance()->MoveCamera(type);
    CloseWindow();
}

void ShopScreen::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    SetActiveField(false, true);
}

void ShopScreen::OnReopenBeforeAni(WindowParameter& p) {
    WindowBase::OnReopenBeforeAni(p);
    PlayMusic();
}

void ShopScreen::OnReopenAniEnd(WindowParameter& p) {
    WindowBase::OnReopenAniEnd(p);
    SetActiveField(false, true);
    if (ShowsBalancesOnReturn()) {
        FieldUIManager::Instance()->HeaderAllShow(true);
    }
}

void ShopScreen::OnCloseBeforeAni() {
    WindowBase::OnCloseBeforeAni();
    SetActiveField(true, false);
    // A screen that makes way for the shop, as when coins run short, leaves the shop's music on,
    // which the shop began as it opened. Any other leads back to the field, even through the secret
    // shop's door: that shop's own tune comes once it is open.
    const auto isShop = [this](const Ref<WindowBase>& window) {
        return window != this && window.As<ShopWindow>();
    };
    if (std::ranges::none_of(baseUIManager->NowOpenWindows(), isShop)) {
        SoundManager::Instance()->PlayBGM(AssetBundlePathHandler::BGM_BUNDLE_MAP, MUSIC_FADE,
                                          false);
    }
}

void ShopScreen::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    RunCallback();
}

}  // namespace Ovlo
