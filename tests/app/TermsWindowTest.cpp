/*
 * Checks that each button of the terms list requests its own page and that the list closes as the
 * page opens.
 */
#include "app/title/TermsWindow.h"

#include "app/web/WebViewWindow.h"
#include "server/ApiTest.h"

namespace Ovlo {
namespace {

using TermsList = ApiTest;

TEST_F(TermsList, GivesWayToThePageThatIsChosen) {
    const std::pair<const char*, std::string> pages[] = {{"buttonTerms", "service/terms"},
                                                         {"buttonPolicy", "privacy/policy"},
                                                         {"buttonSettlement", "settlement"},
                                                         {"buttonTokushoho", "tokushoho"}};
    for (const auto& [button, path] : pages) {
        // Opened again in each round, because the press of the round before closed it.
        windows->Open<TermsWindow>()->OpenWebView(WebViewPage::Contact);
        Step();
        Press(button);
        // Requests of earlier rounds stay in the list, so the last one is compared.
        EXPECT_EQ(http->sent.back().url, "https://game.test//view/" + path);
        EXPECT_FALSE(windows->GetWindow<TermsWindow>());
        windows->Close<WebViewSecWindow>();
        Step();
    }
}

}  // namespace
}  // namespace Ovlo
