/*
 * Turns a request path into bytes and a media type, reading the files anew each time. Site::Find
 * tries the bundles first, then the pictures, then the fixed table of pages, and an empty result
 * means that there is nothing to serve. Bundles and pictures go out as they are, while a page is
 * first set into the shared frame.
 */
#include "service/Site.h"

#include <algorithm>
#include <map>

#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

constexpr std::string_view PICTURE_PREFIX = "/view/pictures/";
/// Every page is set into frame.html at this mark, so that one request brings its style too.
constexpr std::string_view PAGE_MARK = "<!-- page -->";

const std::map<std::string, std::string> PAGES{
    {"/view/news", "news.html"},
    {"/view/help", "help.html"},
    {"/view/settlement", "settlement.html"},
    {"/view/tokushoho", "tokushoho.html"},
    {"/view/service/terms", "terms.html"},
    {"/view/privacy/policy", "privacy.html"},
    {"/view/credit", "credit.html"},
    {"/view/copyright", "copyright.html"},
    {"/contact", "contact.html"},
};

// Refuses a name with an empty segment, a ".." or a NUL. The empty segment matters for a leading
// slash: folder / "/x" would drop the folder and mean "/x" itself.
bool StaysInside(const std::string& name) {
    return std::ranges::none_of(Split(name, '/'), [](const std::string& segment) {
        return segment.empty() || segment == ".." || segment.find('\0') != std::string::npos;
    });
}

std::optional<Document> FileIn(const std::filesystem::path& folder, const std::string& name,
                               const char* type) {
    auto bytes = StaysInside(name) ? ReadFile(folder / name) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    return Document{type, std::move(*bytes)};
}

}  // namespace

std::optional<Document> Site::Find(const std::string& path,
                                   const std::string& contentVersion) const {
    // With version 1.4.2, "/asset/1.4.2/ui/a" reads ui/a among the bundles, while
    // "/asset/1.4.1/ui/a" matches no branch and finds nothing.
    if (const std::string prefix = "/asset/" + contentVersion + "/"; path.starts_with(prefix)) {
        return FileIn(m_Folders.bundles, path.substr(prefix.size()), "application/octet-stream");
    }
    if (path.starts_with(PICTURE_PREFIX) && path.ends_with(".png")) {
        return FileIn(m_Folders.pages, path.substr(PICTURE_PREFIX.size()), "image/png");
    }
    const auto page = PAGES.find(path);
    return page == PAGES.end() ? std::nullopt : Page(page->second);
}

std::optional<Document> Site::Page(const std::string& file) const {
    // A missing frame becomes empty text, which has no mark, so it ends in the same empty result
    // as a missing page.
    std::string html = ReadFile(m_Folders.pages / "frame.html").value_or("");
    const std::size_t mark = html.find(PAGE_MARK);
    const auto body = ReadFile(m_Folders.pages / file);
    if (!body || mark == std::string::npos) {
        return std::nullopt;
    }
    return Document{"text/html; charset=utf-8", html.replace(mark, PAGE_MARK.size(), *body)};
}

}  // namespace Ovlo::Server
