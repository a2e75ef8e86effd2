/*
 * Shows a web page inside a window. The address comes from the parameter and the margins from
 * corner markers projected to the screen before the opening animation; the web view is set up once
 * that animation has ended. The url field ties the parts together: the web view's second callback
 * replaces it, and a reload loads whatever it holds.
 */
#include "app/web/WebViewWindow.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/net/Url.h"
#include "engine/scene/ComponentType.h"
#include "engine/web/WebView.h"
#include "model/Deployment.h"
#include "server/RequestHeaders.h"

namespace Ovlo {

const RegisterComponents<WebViewWindow, WebViewSecWindow, WebViewWindowView> registered;

WebViewWindowPara::WebViewWindowPara()
    : WebViewWindowPara("テスト", Deployment::Current().Setting("test_page")) {}

std::shared_ptr<WebViewWindowPara> ServerUrlConfig::GetWebViewParameter(WebViewPage page) {
    const std::string title = GetWebViewTitle(page);
    // The title decides whether a page opens in a window: an empty one gives null, and callers
    // then open nothing.
    return title.empty() ? nullptr
                         : std::make_shared<WebViewWindowPara>(title, GetWebViewPage(page));
}

void WebViewWindow::SettingView() {
    WindowBase::SettingView();
    View().OnEventReload = [this] { ReLoad(); };
    View().OnEventBackWevView = [this] { BackWebView(); };
}

void WebViewWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    m_TxtTitle->text = Para().Title;
    // Kept apart from the parameter because SetURL and UpdateCurrentUrl change it while the window
    // is open.
    url = Para().Url;
    CalulateScale();
}

void WebViewWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    ShowWebView();
}

void WebViewWindow::OnBackButton() {
    if (m_WebView) {
        // Hidden before the close begins, so that the page doesn't stay on the screen while its
        // window goes.
        m_WebView->SetVisibility(false);
    }
    CloseWindow();
}

void WebViewWindow::CalulateScale() {
    const Ref<Camera> camera = baseUIManager->GetUICamera(UICanvas::Front);
    const bool hasCorners = m_ViewPointLeftTop && m_ViewPointLeftBottom && m_ViewPointRightTop &&
                            m_ViewPointRightBottom;
    if (!camera || !hasCorners) {
        return;
    }
    const auto onScreen = [&](const Ref<GameObject>& marker) {
        return camera->WorldToScreenPoint(marker->WorldPosition());
    };
    const Vec2 screen = Display::Get().Size();
    // Screen points count y from the bottom, so the top margin is the screen height less the
    // marker's y, while the bottom margin is the y itself. On a 1080 by 1920 screen, a right top
    // marker at (1040, 1700) gives a top of 220, and a right bottom marker at (1040, 100) gives a
    // right of 40.
    margin = {onScreen(m_ViewPointLeftTop).x, screen.y - onScreen(m_ViewPointRightTop).y,
              screen.x - onScreen(m_ViewPointRightBottom).x, onScreen(m_ViewPointLeftBottom).y};
}

void WebViewWindow::ShowWebView() {
    if (!m_WebView) {
        return;
    }
    if (url.empty()) {
        return m_WebView->SetVisibility(false);
    }
    m_WebView->Init(&CallbackFromWebView,
                    [this](const std::string& msg) { UpdateCurrentUrl(msg); });
    m_WebView->SetMargins(int(margin.left), int(margin.top), int(margin.right), int(margin.bottom));
    AppIdHeaderParam appId;
    appId.Init();
    // Added before ReLoad, so that the first load can already carry the header.
    m_WebView->AddCustomHeader(ServerUrlConfig::DomainUrl(ServerType::Service), appId.valueName,
                               appId.cacheHeaderValue);
    ReLoad();
}

void WebViewWindow::ReLoad() {
    if (!m_WebView) {
        return;
    }
    m_WebView->LoadURL(url);
    m_WebView->SetVisibility(true);
}

void WebViewWindow::BackWebView() {
    if (m_WebView && m_WebView->CanGoBack()) {
        m_WebView->GoBack();
    }
}

/// The page chooses the address, so it may only lead to the web or to a new mail.
void WebViewWindow::CallbackFromWebView(const std::string& msg) {
    const std::string scheme = Url::Scheme(msg);
    // Another scheme, such as "tel", is dropped and nothing opens.
    if (scheme == "http" || scheme == "https" || scheme == "mailto") {
        DeviceServices::OpenUrl(Url::Escape(msg));
    }
}

void WebViewWindow::UpdateCurrentUrl(const std::string& msg) {
    // An empty message keeps the last address, so a reload still has a page to load.
    if (!msg.empty()) {
        url = msg;
    }
}

}  // namespace Ovlo
