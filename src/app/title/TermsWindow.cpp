/*
 * Wires the four buttons of the list to one method, which looks up the chosen page and lets the
 * web window take the list's place.
 */
#include "app/title/TermsWindow.h"

#include "app/web/WebViewWindow.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<TermsWindow, TermsWindowView> registered;

void TermsWindow::SettingView() {
    WindowBase::SettingView();
    View().OnTermsEvent = [this] { OpenWebView(WebViewPage::Terms); };
    View().OnPolicyEvent = [this] { OpenWebView(WebViewPage::Policy); };
    View().OnSettlementEvent = [this] { OpenWebView(WebViewPage::Settlement); };
    View().OnTokushohoEvent = [this] { OpenWebView(WebViewPage::Tokushoho); };
}

void TermsWindow::OpenWebView(WebViewPage page) {
    // A page without a title gives null, and the list then stays open.
    if (const auto para = ServerUrlConfig::GetWebViewParameter(page)) {
        GiveWayTo<WebViewSecWindow>(para);
    }
}

}  // namespace Ovlo
