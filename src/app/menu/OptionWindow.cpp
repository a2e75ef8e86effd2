/*
 * Links the events of the options view to handlers that each open one page through GiveWayTo, so
 * this window closes as the next one opens. The view reports clicks through callbacks and does not
 * know which window follows.
 */
#include "app/menu/OptionWindow.h"

#include "app/push/LocalPushWindow.h"
#include "app/title/TermsWindow.h"
#include "app/web/WebViewWindow.h"
#include "engine/scene/ComponentType.h"
#include "ui/settings/SoundWindow.h"

namespace Ovlo {

const RegisterComponents<OptionWindow, OptionWindowView> registered;

void OptionWindowView::OnCreated() {
    // The lambda reads OnLicenseListener at the click, so the window may assign it after this
    // registration.
    buttonLisence->OnClick.AddListener([this] { OnLicenseListener(); });
}

void OptionWindow::SettingView() {
    WindowBase::SettingView();
    View().OnSoundEvent = [this] { OnSettingSound(); };
    View().OnLocalPushEvent = [this] { OnSettingLocalPush(); };
    View().OnCreditEvent = [this] { OnCredit(); };
    View().OnTermsEvent = [this] { OnTerms(); };
    View().OnLicenseListener = [this] { OnLisence(); };
}

void OptionWindow::OnSettingSound() {
    GiveWayTo<SoundWindow>();
}

void OptionWindow::OnSettingLocalPush() {
    GiveWayTo<LocalPushWindow>();
}

void OptionWindow::OnCredit() {
    GiveWayTo<WebViewWindow>(ServerUrlConfig::GetWebViewParameter(WebViewPage::Cregit));
}

void OptionWindow::OnTerms() {
    GiveWayTo<TermsWindow>();
}

void OptionWindow::OnLisence() {
    // Opens in WebViewSecWindow, unlike the credits, which use WebViewWindow.
    GiveWayTo<WebViewSecWindow>(ServerUrlConfig::GetWebViewParameter(WebViewPage::Lisence));
}

}  // namespace Ovlo
