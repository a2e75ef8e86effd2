/*
 * Runs the dialog that buys a chosen count of a material. Opening fills in what the count does not
 * affect; a change of the model's data then goes through ChangePurchaseNum, which redraws the
 * count, the buttons' covers and the resulting holdings and balance. The window reads the same
 * model to choose between buying, a full store and a shortage.
 */
#include "shop/buying/ShopPurchaseWindowMaterial.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldUIManager.h"
#include "shop/Prices.h"
#include "shop/buying/ShopResultWindows.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<ShopPurchaseWindowMaterial, ShopPurchaseViewMaterial> registered;

void ShopPurchaseViewMaterial::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<ShopPurchaseMaterialPara&>(p);
    const ShopGetObjectInfo& line = para.m_ShopItem;
    m_ShopBuyCharaHeader->ChangeCharaHeader(para.charaImage);
    ShowIcon(m_IconImg, ObjKind::MATERIAL, line.obj_id);
    ShowIcon(m_PossMatImg, ObjKind::MATERIAL, line.obj_id);
    m_PurchaseName->text = m_PossMatName->text = line.name;
    m_PriceNumText->text = std::to_string(line.purchase_value);
    m_PossMatNumBefore->text = std::to_string(Prices::Held(line));
    m_HanamaruPlateText->text = Prices::CurrencyName(line);
    m_PosHanaNumBefore->text = std::to_string(Prices::Balance(line));
}

void ShopPurchaseViewMaterial::ChangePurchaseNum(const ShopGetObjectInfo& line,
                                                 const ShopPurchaseModelData& data) {
    const int count = data.m_PurchaseValue;
    // At 1 the lower buttons can do nothing, and at 0, when there is no room, they stay covered
    // too; from 2 upwards they are free.
    m_MinBtnGray->SetActive(count <= ShopPurchaseModelBase::PURCHASE_VALUE_MIN);
    m_DecBtnGray->SetActive(m_MinBtnGray->ActiveSelf());
    m_IncBtnGray->SetActive(data.isHaveMax);
    m_MaxBtnGray->SetActive(data.isHaveMax);
    m_PurchaseNum->text = std::to_string(count);
    // With 12 held and a count of 3 this shows 15; SaturatedSum caps a sum that would overflow.
    m_PossMatNumAfter->text = std::to_string(SaturatedSum(Prices::Held(line), count));
    Prices::ShowBalanceAfter(line, count, *m_PosHanaNumAfter);
}

void ShopPurchaseWindowMaterial::SettingModel() {
    m_InheModel.emplace(Para().m_ShopItem);
    m_InheModel->PurchaseData().Subscribe(this, [this](const ShopPurchaseModelData& data) {
        View().ChangePurchaseNum(Para().m_ShopItem, data);
    });
}

void ShopPurchaseWindowMaterial::OnPurchase() {
    // Tested ahead of the flag, so that a full store is reported as such and not as a shortage of
    // coins.
    if (m_InheModel->Count() == 0) {
        CloseThen([] { FieldUIManager::Instance()->Tell(MAX_HAVE_MATERIAL); });
    } else if (m_InheModel->PurchaseData().Get().m_PuchaseFlg) {
        CloseAndPurchase(m_InheModel->Count());
    } else {
        CloseAndReportShortage();
    }
}

void ShopPurchaseWindowMaterial::OnQuit() {
    if (Para().IsStandby) {
        // The waiting window is brought back before this one closes; after a purchase that is left
        // to the receipt's OnClose.
        baseUIManager->SetActiveOpenStandByWindow();
    }
    CloseWindow();
}

void ShopPurchaseWindowMaterial::ComSuccese(int value) {
    ShopPurchaseWindowBase::ComSuccese(value);
    const auto result = std::make_shared<ShopResultMaterialsPara>(Para(), value);
    if (Para().IsStandby) {
        // Captures nothing of this dialog, which has closed by then.
        result->OnClose = [] { BaseUIManager::Instance()->SetActiveOpenStandByWindow(); };
    }
    BaseUIManager::Instance()->Open<ShopResultWindowMaterial>(result);
}

}  // namespace Ovlo
