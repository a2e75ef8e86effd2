#pragma once

#include <optional>

#include "engine/net/Http.h"

namespace Ovlo {

/// A header that one host alone may see.
struct PrivateHeader {
    std::string origin;
    HttpHeader header;
};
using PrivateHeaders = std::vector<PrivateHeader>;

/// Fetches a page or a picture. It follows redirects itself, so that each step is judged anew: only
/// http and https addresses are fetched, a redirect only to https or to this machine, and the
/// private headers never leave their host.
class WebFetch {
public:
    WebFetch(std::string url, PrivateHeaders secrets);

    /// True once it has ended. Call it every frame.
    bool Advance();

    /// Where the last redirect led.
    const std::string& Address() const { return url; }
    /// Null when no answer came.
    const std::string* Body() const;
    /// The body, which the fetch then forgets with its transfer.
    std::optional<std::string> TakeBody();

private:
    void Send();

    std::string url;
    PrivateHeaders secrets;
    int redirects = 0;
    std::shared_ptr<const HttpTransfer> transfer;
};

}  // namespace Ovlo
