/*
 * Fills the receipts after a purchase and lets new goods be placed from theirs. The base view
 * writes the header, item, holdings and balance; the goods view adds its text and currency
 * picture. OnInstllation stores an action that runs after the closing animation and hands the
 * goods to the open shop.
 */
#include "shop/buying/ShopResultWindows.h"

#include "engine/scene/ComponentType.h"
#include "model/player/ItemManager.h"
#include "shop/Prices.h"
#include "shop/inventory/IconAndNameView.h"
#include "shop/store/SecretShopWindow.h"
#include "shop/store/ShopWindow.h"

namespace Ovlo {

const RegisterComponents<ShopResultWindowMaterial, ShopResultViewMaterial, ShopResultWindowGoods,
                         ShopResultViewGoods>
    registered;

namespace {

/// Without a holding to show, a receipt stays as its template has it.
bool IsHeld(const ShopGetObjectInfo& line) {
    // Only the record's presence counts; one whose value is 0 still passes.
    return ItemManager::Instance()->GetItemData(ObjKind(line.obj_kind), line.obj_id) != nullptr;
}

/// Bought goods are placed from the shop they were bought in, and never from the inventory.
Ref<ShopScreen> FindShop() {
    for (const Ref<WindowBase>& window : BaseUIManager::Instance()->NowOpenWindows()) {
        const std::string_view name = window->WindowName();
        if (name == ShopWindow::TYPE_NAME || name == SecretShopWindow::TYPE_NAME) {
            return window.As<ShopScreen>();
        }
    }
    return {};
}

}  // namespace

void ShopResultViewBase::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<ShopResultPara&>(p);
    const ShopGetObjectInfo& line = para.m_ShopItem;
    // Set ahead of the check, so the header is chosen even when the rest is left alone.
    m_ShopBuyCharaHeader->ChangeCharaHeader(para.charaImage);
    if (!IsHeld(line)) {
        return;
    }
    ShowIcon(m_IconImg, ObjKind(line.obj_kind), line.obj_id);
    m_PurchaseName->text = m_PossessionName->text = line.name;
    m_PurchasePriceNum->text = std::to_string(line.purchase_value);
    const std::int64_t held = Prices::Held(line);
    // With 12 held after buying 3, the earlier count is 9.
    m_PossessionNum_Before->text = std::to_string(held - para.m_PurchaseValue);
    m_PossessionNum_After->text = std::to_string(held);
    SetPossHanamaru(para);
}

void ShopResultViewBase::SetPossHanamaru(const ShopResultPara& para) {
    const ShopGetObjectInfo& line = para.m_ShopItem;
    const int balance = Prices::Balance(line);
    m_PossessionHanamaru_Name->text = Prices::CurrencyName(line);
    // The cost is added back: a balance of 70 after spending 30 was 100.
    m_PossessionHanamaru_Before->text =
        std::to_string(balance + Prices::Cost(line, para.m_PurchaseValue));
    m_PossessionHanamaru_After->text = std::to_string(balance);
}

void ShopResultViewGoods::OnOpenBeforAni(WindowParameter& p) {
    ShopResultViewBase::OnOpenBeforAni(p);
    const ShopGetObjectInfo& line = dynamic_cast<ShopResultPara&>(p).m_ShopItem;
    // Checked again here because the base's early return does not stop this override.
    if (!IsHeld(line)) {
        return;
    }
    m_FlavorText->text = line.info;
    Prices::ShowCurrency(line, *m_PurchasePriceNum, *m_IconHanamru, m_PictHanamaru,
                         m_PictGoldHanamaru);
}

void ShopResultWindowGoods::OnInstllation() {
    // Takes the id by value, and looks for the shop only when it runs; with neither shop open
    // nothing is placed.
    callback = [goodsId = Para().m_ShopItem.obj_id] {
        if (const Ref<ShopScreen> shop = FindShop()) {
            shop->OnChangeGoods(goodsId);
        }
    };
    CloseWindow();
}

void ShopResultWindowGoods::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    RunCallback();
}

}  // namespace Ovlo
