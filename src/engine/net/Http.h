#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace Ovlo {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// The value of the first header of that name, whatever its case; empty when there is none.
std::string FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

/// One part of a multipart form. With a file name it is a file.
struct FormSection {
    std::string name;
    std::string data;
    std::string contentType = {};
    std::string fileName = {};
};

/// What to fetch, and how.
struct HttpRequest {
    enum class Method { Get, Head, Post };

    /// A host that answers nothing for this long is given up on.
    static constexpr int LONGEST_STALL_SECONDS = 30;
    /// A host that moves less than this over a stall time is given up on as a silent one is, or
    /// one byte now and then would hold the game for as long as it liked. Far below any real
    /// link: a poor phone network moves several KB a second, and at 8 KB/s each of four pictures
    /// fetched at once still moves some 2 KB a second.
    static constexpr int SLOWEST_BYTES_PER_SECOND = 256;

    Method method = Method::Get;
    /// Only http and https addresses are fetched.
    std::string url = {};
    std::vector<HttpHeader> headers = {};
    /// The body of a POST.
    std::vector<FormSection> form = {};
    /// For the whole exchange; 0 is none.
    int timeoutSeconds = 0;
    /// Receiving nothing for this long, connecting included, is a network error, however long the
    /// exchange may take while it still moves. 0 is never.
    int stallSeconds = LONGEST_STALL_SECONDS;
    /// Moving fewer bytes than this many a second over a stall time, in each stall time in turn
    /// from the start, is a network error as receiving nothing is. 0 is never, and so is a stall
    /// time of 0.
    int slowestBytesPerSecond = SLOWEST_BYTES_PER_SECOND;
    /// The answer's headers must have ended within this long of the request going out, however
    /// they trickle in: a host that sends one line after another and never ends them is given up
    /// on as a silent one is. 0 is never.
    int headersSeconds = LONGEST_STALL_SECONDS;
    /// A longer body is a network error.
    std::size_t sizeLimit = 16 << 20;
    /// Takes the body as it arrives, in place of `body`, which then stays empty: for a body too
    /// large to hold. False ends the exchange as a network error. Called on the game's thread.
    std::function<bool(std::string_view)> sink = {};
    /// With a sink, what it takes in one frame at most, one frame with another, as long as the
    /// exchange lasts: a fast network then waits for the next frame, so that writing and hashing
    /// what arrives never holds the game. 0 is no bound.
    std::size_t sinkBytesPerFrame = 0;
    /// Only to https, or to plain http on this machine (`Url::IsPrivate`): any other redirect is a
    /// network error. The method and headers stay, and the headers would follow to any such host,
    /// so leave this off for those that identify the player.
    bool followsRedirects = false;
};

/// An exchange and, once it is done, its outcome. Letting go of it aborts it.
struct HttpTransfer {
    /// No whole answer arrived.
    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool HasSucceeded() const { return isDone && !IsNetworkError() && !IsHttpError(); }
    std::string Header(std::string_view name) const { return FindHeader(headers, name); }

    // The two ways in which a backend ends it. Either replaces an earlier outcome; a body that a
    // backend holds goes to the request's sink, if it has one, which keeps what it had taken.
    void Answer(int answerStatus, std::string answerBody,
                std::vector<HttpHeader> answerHeaders = {});
    void Fail(std::string reason);

    HttpRequest request;
    bool isDone = false;
    /// How much of the body has arrived, from 0 to 1.
    float progress = 0;
    std::string error;
    /// 0 without an answer.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
};

/// The network. A transfer runs in the background, and changes only at the start of a frame.
///
///     const auto transfer = Http::Send(request);
///     co_await WaitUntil([&] { return transfer->isDone; });
class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    static std::shared_ptr<const HttpTransfer> Send(HttpRequest request);

    /// A backend holds the transfer weakly, and ends it no sooner than the next `Poll`. One backend
    /// may wrap another, made before it, and hand both calls on.
    virtual void Start(const std::shared_ptr<HttpTransfer>& transfer) = 0;
    virtual void Poll() = 0;
};

}  // namespace Ovlo
