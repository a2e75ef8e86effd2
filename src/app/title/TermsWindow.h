/*
 * Declares a list of four legal pages: the view passes a click on through a delegate, and the
 * window fills the delegates with calls to one opener that differ just in the page they name.
 */
#pragma once

#include "app/menu/HubWindow.h"
#include "model/ServerUrlConfig.h"

namespace Ovlo {

class TermsWindowView : public WindowViewBase {
public:
    // The click handlers call these without a check, so SettingView has to fill each one before a
    // click arrives.
    NoParameterDel OnTermsEvent;
    NoParameterDel OnPolicyEvent;
    NoParameterDel OnSettlementEvent;
    NoParameterDel OnTokushohoEvent;

    void OnClick_Terms() { OnTermsEvent(); }
    void OnClick_Policy() { OnPolicyEvent(); }
    void OnClick_Settlement() { OnSettlementEvent(); }
    void OnClick_OnTokushoho() { OnTokushohoEvent(); }

    OVLO_DESCRIBE(TermsWindowView, (WindowViewBase), OnClick_Terms, OnClick_Policy,
                  OnClick_Settlement, OnClick_OnTokushoho)
};

/// The list of the legal pages. The page that is chosen takes its place.
class TermsWindow : public Window<TermsWindowView, WindowParameter, HubWindow> {
public:
    void OpenWebView(WebViewPage page);

protected:
    void SettingView() override;

    OVLO_DESCRIBE(TermsWindow, (WindowBase))
};

}  // namespace Ovlo
