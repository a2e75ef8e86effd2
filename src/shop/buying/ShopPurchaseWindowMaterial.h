/*
 * Declares the dialog for buying several of one material. Its button handlers only change the
 * count in m_InheModel; the model's notice then reaches the view through ChangePurchaseNum, so the
 * labels and covers are not touched from the handlers.
 */
#pragma once

#include <optional>

#include "shop/buying/ShopBuyCharaHeader.h"
#include "shop/buying/ShopPurchaseModel.h"
#include "shop/buying/ShopPurchaseWindowBase.h"

namespace Ovlo {

class ShopPurchaseViewMaterial : public ShopPurchaseViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;
    // Called by the window's subscription with the new model data; line must be the one the dialog
    // was opened with.
    void ChangePurchaseNum(const ShopGetObjectInfo& line, const ShopPurchaseModelData& data);

private:
    Ref<ShopBuyCharaHeader> m_ShopBuyCharaHeader;
    Ref<Label> m_PriceNumText;
    Ref<Label> m_PurchaseNum;
    // The icon, the name and the count before are set once on opening; the count after follows the
    // chosen number.
    Ref<Image> m_PossMatImg;
    Ref<Label> m_PossMatName;
    Ref<Label> m_PossMatNumBefore;
    Ref<Label> m_PossMatNumAfter;
    Ref<Label> m_HanamaruPlateText;
    Ref<Label> m_PosHanaNumBefore;
    Ref<Label> m_PosHanaNumAfter;
    /// These cover the buttons that would change nothing.
    Ref<GameObject> m_MinBtnGray;
    Ref<GameObject> m_DecBtnGray;
    Ref<GameObject> m_IncBtnGray;
    Ref<GameObject> m_MaxBtnGray;

    OVLO_DESCRIBE(ShopPurchaseViewMaterial, (ShopPurchaseViewBase), m_ShopBuyCharaHeader,
                  m_PriceNumText, m_PurchaseNum, m_PossMatImg, m_PossMatName, m_PossMatNumBefore,
                  m_PossMatNumAfter, m_HanamaruPlateText, m_PosHanaNumBefore, m_PosHanaNumAfter,
                  m_MinBtnGray, m_DecBtnGray, m_IncBtnGray, m_MaxBtnGray)
};

/// Buys a chosen count of one material.
class ShopPurchaseWindowMaterial
    : public Window<ShopPurchaseViewMaterial, ShopPurchaseMaterialPara, ShopPurchaseWindowBase> {
public:
    // Told after closing when the count is 0, in place of a purchase.
    static constexpr const char* MAX_HAVE_MATERIAL =
        "そざいを上限までもっています\n購入することはできません";

protected:
    void SettingModel() override;
    void OnPurchase() override;
    void OnQuit() override;
    void ComSuccese(int value) override;

private:
    void OnClick_MinBtn() { m_InheModel->ChangeMin(); }
    void OnClick_DecBtn() { m_InheModel->ChangePrevious(); }
    void OnClick_IncBtn() { m_InheModel->ChangeNext(); }
    void OnClick_MaxBtn() { m_InheModel->ChangeMax(); }

    // Empty until SettingModel, because the model has no default constructor and needs the line
    // from the parameter. The handlers above dereference it unchecked, so they must not run
    // earlier.
    std::optional<ShopPurchaseModelMaterial> m_InheModel;

    OVLO_DESCRIBE(ShopPurchaseWindowMaterial, (WindowBase), OnClick_MinBtn, OnClick_DecBtn,
                  OnClick_IncBtn, OnClick_MaxBtn)
};

}  // namespace Ovlo
