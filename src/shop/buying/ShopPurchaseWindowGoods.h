/*
 * Declares the dialog that buys one piece of goods: the view fills its labels on opening, and the
 * window adds the purchase decision and the receipt to the shared close-then-buy course.
 */
#pragma once

#include "shop/buying/ShopBuyCharaHeader.h"
#include "shop/buying/ShopPurchaseWindowBase.h"

namespace Ovlo {

class ShopPurchaseViewGoods : public ShopPurchaseViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ShopBuyCharaHeader> m_ShopBuyCharaHeader;
    Ref<Label> m_FlavorText;
    Ref<Label> m_PriceNumText;
    Ref<Image> m_HanamaruIcon;
    // The two pictures handed to Prices::ShowCurrency for m_HanamaruIcon; m_PosHanaIcon then takes
    // the same sprite.
    Sprite m_PictHanamaru;
    Sprite m_PictGoldHanamaru;
    Ref<Label> m_HanamaruPlateText;
    Ref<Label> m_PosHanaNumBefore;
    // The balance as it would be after buying one piece.
    Ref<Label> m_PosHanaNumAfter;
    Ref<Image> m_PosHanaIcon;

    OVLO_DESCRIBE(ShopPurchaseViewGoods, (ShopPurchaseViewBase), m_ShopBuyCharaHeader, m_FlavorText,
                  m_PriceNumText, m_HanamaruIcon, m_PictHanamaru, m_PictGoldHanamaru,
                  m_HanamaruPlateText, m_PosHanaNumBefore, m_PosHanaNumAfter, m_PosHanaIcon)
};

/// Buys one piece of goods.
class ShopPurchaseWindowGoods
    : public Window<ShopPurchaseViewGoods, ShopPurchaseGoodsPara, ShopPurchaseWindowBase> {
protected:
    void OnPurchase() override;
    void ComSuccese(int value) override;

    OVLO_DESCRIBE(ShopPurchaseWindowGoods, (WindowBase))
};

}  // namespace Ovlo
