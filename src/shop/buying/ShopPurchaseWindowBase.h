#pragma once

#include "engine/widgets/Label.h"
#include "shop/buying/ShopPurchasePara.h"
#include "ui/WindowBase.h"

namespace Ovlo {

/// An icon and a name, and the two buttons.
class ShopPurchaseViewBase : public WindowViewBase {
public:
    NoParameterDel m_PurchaseBtn;
    NoParameterDel m_QuitBtn;

    void OnClick_Purchase() { m_PurchaseBtn(); }
    void OnClick_Quit() { m_QuitBtn(); }

protected:
    Ref<Image> m_IconImg;
    Ref<Label> m_PurchaseName;

    OVLO_DESCRIBE(ShopPurchaseViewBase, (WindowViewBase), m_IconImg, m_PurchaseName,
                  OnClick_Purchase, OnClick_Quit)
};

/// Base of the dialogs that buy or cook. Each closes first, and does its work afterwards.
class ShopPurchaseWindowBase : public Window<ShopPurchaseViewBase> {
protected:
    void SettingView() override;
    void OnCloseAniEnd() override;

    virtual void OnPurchase() = 0;
    virtual void OnQuit() { CloseWindow(); }
    void CloseThen(NoParameterDel action);

    // The rest is for the dialogs that are opened with a `ShopPurchasePara`.

    void CloseAndPurchase(int value);
    /// Offers the way to the rice ball, which brings visitors and so coins.
    void CloseAndReportShortage();
    /// Runs when the dialog is long gone.
    virtual void ComSuccese(int value);

private:
    const ShopPurchasePara& Order() const { return dynamic_cast<ShopPurchasePara&>(*parameter); }
    void PurchaseCom(const ShopGetObjectInfo& item, int value);
};

}  // namespace Ovlo
