/*
 * Declares the two receipts shown after a purchase, for materials and for goods. Each window takes
 * its own parameter type, but both share ShopResultPara's data, and the base view reads it by
 * casting to that type. The material receipt adds nothing; the goods receipt can also pass the new
 * item on for placing once it has closed.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "shop/buying/ShopBuyCharaHeader.h"
#include "ui/WindowBase.h"

// The receipts. The holdings are already the new ones, so the old are worked back from them.

namespace Ovlo {

// Copies the line and the keeper's picture out of the purchase parameter, so the receipt does not
// lean on the dialog's own. The default constructor leaves a count of 0.
struct ShopResultPara : WindowParameter {
    ShopResultPara() = default;
    ShopResultPara(const ShopPurchasePara& purchase, int purchaseValue)
        : m_ShopItem(purchase.m_ShopItem),
          m_PurchaseValue(purchaseValue),
          charaImage(purchase.charaImage) {}

    ShopGetObjectInfo m_ShopItem;
    /// How many were bought.
    int m_PurchaseValue = 0;
    ShopPurchasePara::CharaImage charaImage = ShopPurchasePara::CharaImage::Shop;
};

struct ShopResultMaterialsPara : ShopResultPara {
    using ShopResultPara::ShopResultPara;
};

struct ShopResultGoodsPara : ShopResultPara {
    using ShopResultPara::ShopResultPara;
};

class ShopResultViewBase : public WindowViewBase {
public:
    // The goods view overrides this and calls it first. The parameter must be a ShopResultPara, or
    // the reference cast throws std::bad_cast.
    void OnOpenBeforAni(WindowParameter& p) override;

protected:
    // Protected, as the goods view hands it to Prices::ShowCurrency after the base has filled it
    // in.
    Ref<Label> m_PurchasePriceNum;

private:
    void SetPossHanamaru(const ShopResultPara& para);

    Ref<ShopBuyCharaHeader> m_ShopBuyCharaHeader;
    Ref<Image> m_IconImg;
    Ref<Label> m_PurchaseName;
    Ref<Label> m_PossessionName;
    Ref<Label> m_PossessionNum_Before;
    Ref<Label> m_PossessionNum_After;
    Ref<Label> m_PossessionHanamaru_Name;
    Ref<Label> m_PossessionHanamaru_Before;
    Ref<Label> m_PossessionHanamaru_After;

    OVLO_DESCRIBE(ShopResultViewBase, (WindowViewBase), m_PurchasePriceNum, m_ShopBuyCharaHeader,
                  m_IconImg, m_PurchaseName, m_PossessionName, m_PossessionNum_Before,
                  m_PossessionNum_After, m_PossessionHanamaru_Name, m_PossessionHanamaru_Before,
                  m_PossessionHanamaru_After)
};

class ShopResultViewMaterial : public ShopResultViewBase {
    OVLO_DESCRIBE(ShopResultViewMaterial, (ShopResultViewBase))
};

class ShopResultWindowMaterial : public Window<ShopResultViewMaterial, ShopResultMaterialsPara> {
    OVLO_DESCRIBE(ShopResultWindowMaterial, (WindowBase))
};

class ShopResultViewGoods : public ShopResultViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> m_FlavorText;
    Ref<Image> m_IconHanamru;
    Sprite m_PictHanamaru;
    Sprite m_PictGoldHanamaru;

    OVLO_DESCRIBE(ShopResultViewGoods, (ShopResultViewBase), m_FlavorText, m_IconHanamru,
                  m_PictHanamaru, m_PictGoldHanamaru)
};

/// It also offers to place the new goods at once.
class ShopResultWindowGoods : public Window<ShopResultViewGoods, ShopResultGoodsPara> {
public:
    // Stores the placing action and closes; OnCloseAniEnd runs it, so the two work as a pair.
    void OnInstllation();

protected:
    void OnCloseAniEnd() override;

    OVLO_DESCRIBE(ShopResultWindowGoods, (WindowBase), OnInstllation)
};

}  // namespace Ovlo
