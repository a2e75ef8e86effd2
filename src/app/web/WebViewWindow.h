#pragma once

#include "engine/widgets/Label.h"
#include "model/ServerUrlConfig.h"
#include "ui/WindowBase.h"

namespace Ovlo {

class WebView;

struct WebViewWindowPara : WindowParameter {
    /// The deployment's "test_page", if it has one.
    WebViewWindowPara();
    WebViewWindowPara(std::string title, std::string url)
        : Title(std::move(title)), Url(std::move(url)) {}

    std::string Title;
    std::string Url;
};

namespace ServerUrlConfig {

/// Null for the contact page, which opens in the browser.
std::shared_ptr<WebViewWindowPara> GetWebViewParameter(WebViewPage page);

}  // namespace ServerUrlConfig

class WebViewWindowView : public WindowViewBase {
public:
    NoParameterDel OnEventReload;
    NoParameterDel OnEventBackWevView;

    void OnClick_Reload() { OnEventReload(); }
    void OnClick_BackWebView() { OnEventBackWevView(); }

    OVLO_DESCRIBE(WebViewWindowView, (WindowViewBase), OnClick_Reload, OnClick_BackWebView)
};

/// One of the service's pages under a title bar: the news, the help, the legal pages.
class WebViewWindow : public Window<WebViewWindowView, WebViewWindowPara> {
public:
    void SetURL(std::string next) { url = std::move(next); }

    void OnBackButton() override;
    void OnDeviceBackButton() override { OnBackButton(); }

protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    void CalulateScale();
    void ShowWebView();
    void ReLoad();
    void BackWebView();
    static void CallbackFromWebView(const std::string& msg);
    void UpdateCurrentUrl(const std::string& msg);

    /// The corners of the page's area. Without them, or without the web view, the window still
    /// opens with its title and buttons, and closes.
    OptionalRef<GameObject> m_ViewPointLeftTop;
    OptionalRef<GameObject> m_ViewPointLeftBottom;
    OptionalRef<GameObject> m_ViewPointRightTop;
    OptionalRef<GameObject> m_ViewPointRightBottom;
    Ref<Label> m_TxtTitle;
    OptionalRef<WebView> m_WebView;
    /// In screen pixels.
    Insets margin;
    /// Follows the page that was loaded last.
    std::string url;

    OVLO_DESCRIBE(WebViewWindow, (WindowBase), m_ViewPointLeftTop, m_ViewPointLeftBottom,
                  m_ViewPointRightTop, m_ViewPointRightBottom, m_TxtTitle, m_WebView)
};

/// The same under a second name, so that it can open over the first.
class WebViewSecWindow : public WebViewWindow {
    OVLO_DESCRIBE(WebViewSecWindow, (WebViewWindow))
};

}  // namespace Ovlo
