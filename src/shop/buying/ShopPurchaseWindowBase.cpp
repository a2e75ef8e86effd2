/*
 * Runs the shared course of a purchase dialog: it binds the two buttons, holds the chosen action
 * until the dialog has closed, then sends the order and reports success. Subclasses pick the
 * action in OnPurchase, CloseThen stores it in callback, and OnCloseAniEnd runs it. The keeper's
 * header is also implemented here; it can hide the matching figure in the shop window behind.
 */
#include "shop/buying/ShopPurchaseWindowBase.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "server/endpoints/ShopEndpoints.h"
#include "shop/ShopCommonMethod.h"
#include "shop/buying/ShopBuyCharaHeader.h"
#include "shop/store/SecretShopWindow.h"
#include "shop/store/ShopWindow.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<ShopBuyCharaHeader> registered;

void ShopBuyCharaHeader::ChangeCharaHeader(ShopPurchasePara::CharaImage chara) {
    const bool isSecret = chara == ShopPurchasePara::CharaImage::SecretShop;
    m_QuillopHeader->SetActive(!isSecret);
    m_WrennetHeader->SetActive(isSecret);
    // Brings back the figure hidden by an earlier call before keeperBehind is pointed at another;
    // otherwise that one would stay hidden.
    SetKeeperBehindAway(false);
    const Ref<BaseUIManager> windows = BaseUIManager::Instance();
    const Ref<WindowBase> shop = isSecret ? Ref<WindowBase>(windows->GetWindow<SecretShopWindow>())
                                          : Ref<WindowBase>(windows->GetWindow<ShopWindow>());
    // Null when GetWindow finds no such shop window; SetKeeperBehindAway then does nothing.
    keeperBehind = shop ? shop->Owner().FindDescendant(isSecret ? "Wrennet" : "Quillop") : nullptr;
    SetKeeperBehindAway(IsActiveAndEnabled());
}

void ShopBuyCharaHeader::SetKeeperBehindAway(bool isAway) {
    if (keeperBehind) {
        keeperBehind->SetActive(!isAway);
    }
}

void ShopPurchaseWindowBase::SettingView() {
    WindowBase::SettingView();
    View().m_PurchaseBtn = [this] { OnPurchase(); };
    View().m_QuitBtn = [this] { OnQuit(); };
}

void ShopPurchaseWindowBase::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    RunCallback();
}

void ShopPurchaseWindowBase::CloseThen(NoParameterDel action) {
    // Stored before closing starts, so that OnCloseAniEnd finds it.
    callback = std::move(action);
    CloseWindow();
}

void ShopPurchaseWindowBase::CloseAndPurchase(int value) {
    CloseThen([this, value] {
        // The order goes out from this call's callback, after the dialog has closed, so Keep(this)
        // is carried along for reading Order().
        ShopCommonMethod::Connect_UpdateNewIcon(
            [self = Keep(this), value] { self->PurchaseCom(self->Order().m_ShopItem, value); });
    });
}

void ShopPurchaseWindowBase::CloseAndReportShortage() {
    // A recipe's row also leads here from the inventory, where the shop has yet to be opened.
    const bool isOpenShop = Order().FromShop == ShopPurchasePara::FromShopKind::Normal &&
                            baseUIManager->GetWindow<ShopWindow>();
    CloseThen([isOpenShop] {
        FieldUIManager::Instance()->OnShoratageHanamaru(FieldUIManager::TEXT_SHORTAGE_HANAMERU,
                                                        isOpenShop, true);
    });
}

void ShopPurchaseWindowBase::PurchaseCom(const ShopGetObjectInfo& item, int value) {
    const std::vector<PurchaseItemList> order = {{item.id, value}};
    SendRequest(std::make_shared<ApiShopPurchase>(item.shop_id, order),
                [self = Keep(this), value](const auto&) {
                    // The sound and ComSuccese belong to the reply handler, so neither happens
                    // when the order is merely sent.
                    SoundManager::Instance()->PlaySE(SE::SE_BUY);
                    self->ComSuccese(value);
                });
}

void ShopPurchaseWindowBase::ComSuccese(int /*value*/) {
    Order().m_PurchaseSuccesCallback();
}

}  // namespace Ovlo
