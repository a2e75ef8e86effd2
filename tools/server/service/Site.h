#pragma once

#include <optional>
#include <string>

#include "service/ServerOptions.h"

namespace Ovlo::Server {

/// A file to serve, with its media type.
struct Document {
    std::string type;
    std::string body;
};

/// Everything that is fetched with GET: the content bundles, the web pages and their pictures.
class Site {
public:
    explicit Site(ContentFolders folders) : m_Folders(std::move(folders)) {}

    /// Bundles are served under the current content version only.
    std::optional<Document> Find(const std::string& path, const std::string& contentVersion) const;

private:
    std::optional<Document> Page(const std::string& file) const;

    ContentFolders m_Folders;
};

}  // namespace Ovlo::Server
