#include "model/ServerUrlConfig.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "model/Deployment.h"

namespace Ovlo::ServerUrlConfig {

namespace {

struct Page {
    WebViewPage id;
    const char* path;
    const char* title;
};

constexpr Page PAGES[] = {
    {WebViewPage::News, "/view/news", "お知らせ"},
    {WebViewPage::Help, "/view/help", "ヘルプ"},
    {WebViewPage::Settlement, "/view/settlement", "資金決済法に基づく表示"},
    {WebViewPage::Tokushoho, "/view/tokushoho", "特定商取引法に基づく表記"},
    {WebViewPage::Terms, "/view/service/terms", "利用規約"},
    {WebViewPage::Policy, "/view/privacy/policy", "　プライバシーポリシー"},
    {WebViewPage::Cregit, "/view/credit", "クレジット情報"},
    {WebViewPage::Lisence, "/view/copyright", "権利表記"},
};

const Page* Find(WebViewPage page) {
    const Page* found = std::ranges::find(PAGES, page, &Page::id);
    return found == std::end(PAGES) ? nullptr : found;
}

}  // namespace

std::string DomainUrl(ServerType type) {
    return type == ServerType::Local ? "" : Deployment::Current().api[EnumName(type)].AsString();
}

std::string AssetBundleUrl(bool isJuge, bool isTutorial) {
    if (isTutorial) {
        return Application::Info().StreamingAssetsFolder() + "/Bundles";
    }
    const Deployment::ContentHosts& hosts = Deployment::Current().content;
    return isJuge ? hosts.review : hosts.production;
}

std::string GetWebViewPage(WebViewPage page) {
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
