#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/data/Value.h"
#include "engine/net/Http.h"

namespace Ovlo::Drive {

/// A way to spoil one exchange.
struct Fault {
    enum class Kind { Offline, Timeout, LostAnswer, Garbage, Nonsense, Http, Status };

    /// Reads "offline", "http:500", ...; nothing for any other text.
    static std::optional<Fault> Parse(std::string_view kind, std::string path = "");

    /// Whether the server gets the request, and only the answer suffers.
    bool ReachesServer() const {
        return kind == Kind::LostAnswer || kind == Kind::Garbage || kind == Kind::Nonsense;
    }

    Kind kind = Kind::Offline;
    int number = 0;
    /// An endpoint, or part of any other address; empty for whatever comes next.
    std::string path;
};

/// A request that left the device.
struct SentRequest {
    /// Whether `wanted` is this request's endpoint or, outside the API, part of its address.
    bool IsFor(std::string_view wanted) const;

    HttpRequest::Method method;
    std::string url;
    /// Both are empty outside the API.
    std::string endpoint;
    Value record;
};

/// The real network as a script sees it: it notes what is sent, and spoils what it is told to.
class Network final : public Http {
public:
    explicit Network(std::unique_ptr<Http> real) : real(std::move(real)) {}

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override;
    void Poll() override;

    /// A line for each request in `sent`.
    std::string DescribeSent() const;

    /// Each is used up by the first exchange that it fits.
    std::deque<Fault> faults;
    /// Asked about each exchange for which no fault is waiting.
    Callback<std::optional<Fault>()> chance;
    /// Those that the script has not yet ticked off.
    std::vector<SentRequest> sent;

private:
    struct Spoiled {
        std::weak_ptr<HttpTransfer> transfer;
        Fault fault;
        double startedAt;
    };

    std::optional<Fault> TakeFault(const SentRequest& request);
    /// False while the outcome is still to come.
    static bool Finish(const Spoiled& exchange);

    std::unique_ptr<Http> real;
    std::vector<Spoiled> spoiled;
};

}  // namespace Ovlo::Drive
