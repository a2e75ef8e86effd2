/*
 * Composes web page addresses and titles, and the base addresses for servers and bundles, with the
 * hosts taken from the deployment in force. A page request finds its path in a fixed table and
 * puts the production server's base before it, while the contact page bypasses the table. The
 * deployment is read anew at each call, so it must be set before an address is asked for.
 */
#include "model/ServerUrlConfig.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "model/Deployment.h"

namespace Ovlo::ServerUrlConfig {

namespace {

constexpr char URL_PAGE_NEWS[] = "/view/news";
constexpr char URL_PAGE_HELP[] = "/view/help";
constexpr char URL_PAGE_SETTLEMENT[] = "/view/settlement";
constexpr char URL_PAGE_TOKUSHOHO[] = "/view/tokushoho";
constexpr char URL_PAGE_TERMS[] = "/view/service/terms";
constexpr char URL_PAGE_POLICY[] = "/view/privacy/policy";
constexpr char URL_PAGE_CREGIT[] = "/view/credit";
constexpr char URL_PAGE_LISENCE[] = "/view/copyright";

constexpr char TITLE_PAGE_NEWS[] = "お知らせ";
constexpr char TITLE_PAGE_HELP[] = "ヘルプ";
constexpr char TITLE_PAGE_SETTLEMENT[] = "資金決済法に基づく表示";
constexpr char TITLE_PAGE_TOKUSHOHO[] = "特定商取引法に基づく表記";
constexpr char TITLE_PAGE_TERMS[] = "利用規約";
constexpr char TITLE_PAGE_POLICY[] = "　プライバシーポリシー";
constexpr char TITLE_PAGE_CREGIT[] = "クレジット情報";
constexpr char TITLE_PAGE_LISENCE[] = "権利表記";

struct Page {
    WebViewPage id;
    const char* path;
    const char* title;
};

// Contact has no row, so a lookup for it finds nothing and its title comes out empty.
constexpr Page PAGES[] = {
    {WebViewPage::News, URL_PAGE_NEWS, TITLE_PAGE_NEWS},
    {WebViewPage::Help, URL_PAGE_HELP, TITLE_PAGE_HELP},
    {WebViewPage::Settlement, URL_PAGE_SETTLEMENT, TITLE_PAGE_SETTLEMENT},
    {WebViewPage::Tokushoho, URL_PAGE_TOKUSHOHO, TITLE_PAGE_TOKUSHOHO},
    {WebViewPage::Terms, URL_PAGE_TERMS, TITLE_PAGE_TERMS},
    {WebViewPage::Policy, URL_PAGE_POLICY, TITLE_PAGE_POLICY},
    {WebViewPage::Cregit, URL_PAGE_CREGIT, TITLE_PAGE_CREGIT},
    {WebViewPage::Lisence, URL_PAGE_LISENCE, TITLE_PAGE_LISENCE},
};

const Page* Find(WebViewPage page) {
    const Page* found = std::ranges::find(PAGES, page, &Page::id);
    return found == std::end(PAGES) ? nullptr : found;
}

}  // namespace

// The enumerator's name is the key in the deployment: Store reads the entry "Store", so renaming
// an enumerator changes which entry is read.
std::string DomainUrl(ServerType type) {
    return type == ServerType::Local ? "" : Deployment::Current().api[EnumName(type)].AsString();
}

std::string AssetBundleUrl(bool isJuge, bool isTutorial) {
    // The tutorial takes precedence over isJuge and does not touch the deployment.
    if (isTutorial) {
        return Application::Info().StreamingAssetsFolder() + "/Bundles";
    }
    const Deployment::ContentHosts& hosts = Deployment::Current().content;
    return isJuge ? hosts.review : hosts.production;
}

std::string GetWebViewPage(WebViewPage page) {
    // Must come before the table lookup, which would give an empty address for this page.
    if (page == WebViewPage::Contact) {
        return Deployment::Current().contact;
    }
    const Page* found = Find(page);
    return found ? DomainUrl(ServerType::Service) + found->path : "";
}

std::string GetWebViewTitle(WebViewPage page) {
    const Page* found = Find(page);
    return found ? found->title : "";
}

}  // namespace Ovlo::ServerUrlConfig
