#pragma once

#include "ui/WindowBase.h"

namespace Ovlo {

struct ChangeGoodsTopWindowPara : WindowParameter {
    explicit ChangeGoodsTopWindowPara(NoParameterDel onReset = nullptr)
        : OnReset(std::move(onReset)) {}

    /// Puts all goods away.
    NoParameterDel OnReset;
};

class ChangeGoodsTopWindowView : public WindowViewBase {
public:
    NoParameterDel OnResetEvent;

    void OnClick_Reset() { OnResetEvent(); }
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<GameObject> m_BtnBack;

    OVLO_DESCRIBE(ChangeGoodsTopWindowView, (WindowViewBase), m_BtnBack, OnClick_Reset)
};

/// The bar of placement mode. The screen that led here waits on stand-by: the back button returns
/// to it, and any other close discards it.
class ChangeGoodsTopWindow : public Window<ChangeGoodsTopWindowView, ChangeGoodsTopWindowPara> {
protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnCloseAniEnd() override;

private:
    void OnCloseWindow();
    void OnReset();

    OVLO_DESCRIBE(ChangeGoodsTopWindow, (WindowBase))
};

}  // namespace Ovlo
