/*
 * Connects the help window's view to its two ways out: help gives way to a web view window, while
 * contact opens a URL through the device and leaves this window open.
 */
#include "app/menu/HelpWindow.h"

#include "app/web/WebViewWindow.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<HelpWindow, HelpWindowView> registered;

void HelpWindowView::OnOpenBeforAni(WindowParameter& p) {
    if (m_TxtTitle) {
        // The opener has to pass a HelpWindowPara: the reference cast throws std::bad_cast for
        // another type.
        m_TxtTitle->text = dynamic_cast<HelpWindowPara&>(p).Title;
    }
    buttonMail->OnClick.AddListener([this] { OnContackEvent(); });
}

void HelpWindow::SettingView() {
    WindowBase::SettingView();
    View().OnHelpEvent = [this] { OnHelp(); };
    View().OnContackEvent = &OnContact;
    View().EnableMail(true);
}

void HelpWindow::OnHelp() {
    GiveWayTo<WebViewWindow>(ServerUrlConfig::GetWebViewParameter(WebViewPage::Help));
}

void HelpWindow::OnContact() {
    DeviceServices::OpenUrl(ServerUrlConfig::GetWebViewPage(WebViewPage::Contact));
}

}  // namespace Ovlo
