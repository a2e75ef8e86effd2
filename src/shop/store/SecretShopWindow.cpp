/*
 * Runs the secret shop with its two lists, one for each tab, and a keeper's line that is renewed
 * every second. The stored ShopInfos tells whether the shop is open. Each tap on a line asks
 * ClosingHours first, and opens a purchase window only if the shop is still open.
 */
#include "shop/store/SecretShopWindow.h"

#include "content/AssetBundlePathHandler.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "foundation/DataStore.h"
#include "shop/buying/ShopPurchaseWindowGoods.h"
#include "shop/buying/ShopPurchaseWindowMaterial.h"
#include "shop/store/ShopKeepers.h"
#include "sound/SoundManager.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

const RegisterComponents<SecretShopWindow, SecretShopWindowView> registered;

namespace {

// SecretShopCountdown puts the number in {0} and its unit in {1}, such as 5 and 分. TEXT_SHUT has
// no places to fill and is used when there is no countdown.
constexpr const char* TEXT_OPEN =
    "ククク…あやつより\n<color=red>{0}{1}</color>の間\n安くばらまいてやる！";
constexpr const char* TEXT_SHUT = "ククク…あやつより\n安くばらまいてやる！";
// These values serve both as tab numbers and as indexes into m_ShopPaginaters, so the order of
// that list has to match the enum.
constexpr int MATERIAL_TAB = int(ShopKind::MATERIAL);
constexpr int GOODS_TAB = int(ShopKind::GOODS);
constexpr auto SECRET = ShopPurchasePara::FromShopKind::Seclet;
constexpr auto KEEPER = ShopPurchasePara::CharaImage::SecretShop;

}  // namespace

void SecretShopWindowView::OnOpenBeforAni(WindowParameter&) {
    // Sets the line at once, so that it does not depend on when the timer first fires.
    CheckOpenShopTime();
    Timer::Every(this, 1, [this] { CheckOpenShopTime(); });
}

void SecretShopWindowView::CheckOpenShopTime() {
    textDarkBirdMessage->text = SecretShopCountdown(TEXT_OPEN).value_or(TEXT_SHUT);
}

void SecretShopWindow::OnOpenBeforeAni(WindowParameter& p) {
    ShopScreen::OnOpenBeforeAni(p);
    // Both lists are set up here, the hidden one too, since UpdateTab refreshes a list but gives
    // it no tap handler.
    m_ShopPaginaters.at(MATERIAL_TAB)->Init({[this](auto node) { OnClickMaterial(node); }});
    m_ShopPaginaters.at(GOODS_TAB)->Init({[this](auto node) { OnClickGoods(node); }});
    UpdateTab(GOODS_TAB);
}

void SecretShopWindow::OnOpenAniEnd(WindowParameter& p) {
    ShopScreen::OnOpenAniEnd(p);
    PlayMusic();
}

void SecretShopWindow::PlayMusic() {
    SoundManager::Instance()->PlayBGM(AssetBundlePathHandler::BGM_BUNDLE_SECRET_SHOP, MUSIC_FADE,
                                      false);
}

void SecretShopWindow::UpdateTab(int index) {
    View().tabExtension->OnTabChanged(index);
    for (int i = 0; i < std::ssize(m_ShopPaginaters); ++i) {
        m_ShopPaginaters[i]->SetActive(i == index);
    }
    // The index has to be that of a list, as at() throws for any other.
    m_ShopPaginaters.at(index)->UpdatePage();
}

bool SecretShopWindow::ClosingHours() {
    // Without stored shop data, the shop counts as shut.
    if (const auto shops = Stored<ShopInfos>(); shops && shops->OpenSecretShop()) {
        return false;
    }
    // Leaving hangs on the dialog's callback, so the player reads the message before the window
    // goes.
    FlexibleTextUtil::Text("タイムアウト", "ひみつのおみせは終了しました\nおみせを出ます",
                           ButtonType::NO, WhileAlive([this] { OnClick_BackBtn(); }));
    return true;
}

void SecretShopWindow::OnClickMaterial(Ref<ShopPageNodeBase> node) {
    if (!ClosingHours()) {
        baseUIManager->Open<ShopPurchaseWindowMaterial>(
            std::make_shared<ShopPurchaseMaterialPara>(node->Data.Info, SECRET, KEEPER));
        m_ShopPaginaters.at(MATERIAL_TAB)->SeeMark(node->Data);
    }
}

void SecretShopWindow::OnClickGoods(Ref<ShopPageNodeBase> node) {
    if (!ClosingHours()) {
        baseUIManager->Open<ShopPurchaseWindowGoods>(
            std::make_shared<ShopPurchaseGoodsPara>(node->Data.Info, SECRET, KEEPER));
        m_ShopPaginaters.at(GOODS_TAB)->SeeMark(node->Data);
    }
}

}  // namespace Ovlo
