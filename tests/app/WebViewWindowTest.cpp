/*
 * Opens web pages served by a fake network and follows the one link on each, to see which requests
 * carry the player's headers and which addresses are handed to the device. The fixture's helper
 * does the whole round, from opening the page to closing it with the back button, so a test can
 * call it repeatedly and then compare what has piled up.
 */
#include "app/web/WebViewWindow.h"

#include <gmock/gmock.h>

#include "engine/device/DeviceServices.h"
#include "model/Deployment.h"
#include "support/FakeHttp.h"
#include "support/TestDeployment.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

class WebViewWindowTest : public WindowTest {
protected:
    WebViewWindowTest()
        : WindowTest([](Ports& ports) { ports.http = std::make_unique<FakeHttp>(); }) {
        Deployment::Current() = Deployment::Parse(TestDeployment().ToJson());
    }

    /// Opens a page that is one big link, and taps it.
    void Follow(std::shared_ptr<WebViewWindowPara> para, const std::string& attributes) {
        // So tall a link fills the view, and the tap hits it wherever it lands.
        const std::string html =
            "<a style='display: block; height: 2000px' " + attributes + "></a>";
        http.serve = [html](HttpTransfer& transfer) { transfer.Answer(200, html); };
        const Ref<WebViewWindow> window = windows->Open<WebViewWindow>(para);
        Step(2);
        Press("m_WebView");
        window->OnDeviceBackButton();
        Step();
        EXPECT_FALSE(window);
    }

    // The cast holds because the base constructor has installed the FakeHttp before this member is
    // initialized.
    FakeHttp& http = static_cast<FakeHttp&>(Http::Get());
};

TEST_F(WebViewWindowTest, OnlyThePageHostLearnsWhoIsReading) {
    Follow(ServerUrlConfig::GetWebViewParameter(WebViewPage::News), "href='https://other.test/'");
    Follow(std::make_shared<WebViewWindowPara>("", "https://other.test/"), "");
    // The first call sends two requests, the news page and the link followed from it. The second
    // sends one, since its link has no href.
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent[0].url, "https://game.test//view/news");
    EXPECT_NE(FindHeader(http.sent[0].headers, "App-Id"), "");
    EXPECT_EQ(http.sent[1].headers.size() + http.sent[2].headers.size(), 0u);
}

TEST_F(WebViewWindowTest, APageOpensOnlyWebAndMailAddresses) {
    // Of the five links two are opened. In the first, あ becomes %E3%81%82 and the space %20.
    for (const std::string href : {"https://a.test/あ い", "mailto:a@a.test", "file:///etc/passwd",
                                   "market://details", "javascript:x()"}) {
        Follow(ServerUrlConfig::GetWebViewParameter(WebViewPage::Help),
               "target='_blank' href='" + href + "'");
    }
    EXPECT_THAT(HeadlessDeviceServices::Get().openedUrls,
                testing::ElementsAre("https://a.test/%E3%81%82%20%E3%81%84", "mailto:a@a.test"));
}

}  // namespace
}  // namespace Ovlo
