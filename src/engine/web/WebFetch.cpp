/*
 * Runs a fetch as a chain of transfers, one at a time: the constructor sends the first, and
 * `Advance` replaces a finished redirect with the next. A null `transfer` means that the fetch has
 * ended with nothing to give.
 */
#include "engine/web/WebFetch.h"

#include "engine/net/Url.h"

namespace Ovlo {

namespace {

constexpr int MOST_REDIRECTS = 8;
constexpr std::size_t LARGEST_BODY = 4 << 20;

bool IsRedirect(const HttpTransfer& transfer) {
    // A 3xx answer without a location is final, and its body counts.
    return transfer.status / 100 == 3 && !transfer.Header("location").empty();
}

}  // namespace

WebFetch::WebFetch(std::string url, PrivateHeaders secrets)
    : url(std::move(url)), secrets(std::move(secrets)) {
    Send();
}

bool WebFetch::Advance() {
    if (transfer && transfer->isDone && IsRedirect(*transfer)) {
        url = Url::Resolve(url, transfer->Header("location"));
        ++redirects;
        Send();
    }
    return !transfer || transfer->isDone;
}

// The status is not looked at, so a 404's body is returned too.
const std::string* WebFetch::Body() const {
    return transfer && transfer->isDone && !transfer->IsNetworkError() ? &transfer->body : nullptr;
}

std::optional<std::string> WebFetch::TakeBody() {
    std::optional<std::string> body;
    if (Body()) {
        // Copied, since the transfer is const.
        body = *Body();
    }
    transfer = nullptr;
    return body;
}

void WebFetch::Send() {
    transfer = nullptr;
    const std::string origin = Url::Origin(url);
    // Wherever a page starts, a redirect leads only where the game's own hosts may be.
    const bool isRefused = redirects > 0 && !Url::IsPrivate(url);
    // The ninth redirect makes `redirects` 9, past 8, and ends the fetch.
    if (origin.empty() || redirects > MOST_REDIRECTS || isRefused) {
        return;
    }
    HttpRequest request;
    request.url = url;
    request.sizeLimit = LARGEST_BODY;
    // Matched anew at each step, against the current address.
    for (const PrivateHeader& secret : secrets) {
        if (secret.origin == origin) {
            request.headers.push_back(secret.header);
        }
    }
    transfer = Http::Send(std::move(request));
}

}  // namespace Ovlo
