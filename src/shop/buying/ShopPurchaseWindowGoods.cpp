/*
 * Fills the dialog for one piece of goods and decides what its buy button leads to. The view shows
 * price and balance once, on opening, since there is no count to change; the window builds a model
 * only at the tap, and opens the receipt once the order has succeeded.
 */
#include "shop/buying/ShopPurchaseWindowGoods.h"

#include "engine/scene/ComponentType.h"
#include "shop/Prices.h"
#include "shop/buying/ShopPurchaseModel.h"
#include "shop/buying/ShopResultWindows.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<ShopPurchaseWindowGoods, ShopPurchaseViewGoods> registered;

void ShopPurchaseViewGoods::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<ShopPurchaseGoodsPara&>(p);
    const ShopGetObjectInfo& line = para.m_ShopItem;
    m_ShopBuyCharaHeader->ChangeCharaHeader(para.charaImage);
    ShowIcon(m_IconImg, ObjKind::GOODS, line.obj_id);
    m_PurchaseName->text = line.name;
    m_FlavorText->text = line.info;
    m_PriceNumText->text = std::to_string(line.purchase_value);
    Prices::ShowCurrency(line, *m_PriceNumText, *m_HanamaruIcon, m_PictHanamaru,
                         m_PictGoldHanamaru);
    // Copies the sprite that ShowCurrency has just set, so it must come after that call.
    m_PosHanaIcon->sprite = m_HanamaruIcon->sprite;
    m_HanamaruPlateText->text = Prices::CurrencyName(line);
    m_PosHanaNumBefore->text = std::to_string(Prices::Balance(line));
    Prices::ShowBalanceAfter(line, 1, *m_PosHanaNumAfter);
}

void ShopPurchaseWindowGoods::OnPurchase() {
    const ShopPurchaseModelGoods model(Para().m_ShopItem);
    const ObjKind currency = ObjKind(Para().m_ShopItem.purchase_kind);
    // When the purchase cannot go ahead, the currency decides: HANAMARU leads to the shortage
    // notice, HANAMARU_GOLD only closes, and with another kind the dialog stays open.
    if (model.PurchaseData().Get().m_PuchaseFlg) {
        CloseAndPurchase(model.Count());
    } else if (currency == ObjKind::HANAMARU) {
        CloseAndReportShortage();
    } else if (currency == ObjKind::HANAMARU_GOLD) {
        CloseWindow();
    }
}

void ShopPurchaseWindowGoods::ComSuccese(int value) {
    ShopPurchaseWindowBase::ComSuccese(value);
    BaseUIManager::Instance()->Open<ShopResultWindowGoods>(
        std::make_shared<ShopResultGoodsPara>(Para(), value));
}

}  // namespace Ovlo
