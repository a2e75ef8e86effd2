/*
 * Stands between the game and the real network, noting requests and spoiling chosen exchanges.
 * Start picks a fault and either passes the request on or keeps it from the server; Poll lets the
 * real network work and then gives the spoiled transfers their outcome. A queued fault goes before
 * one from `chance`. Faults that reach the server are noted in `sent` as well, since its state may
 * have changed. The helpers above the methods decode requests and forge answers.
 */
#include "drive/Network.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <random>
#include <ranges>

#include "engine/core/Time.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Clock.h"
#include "engine/text/Strings.h"

namespace Ovlo::Drive {

namespace {

constexpr std::string_view API_ROOT = "/v1/api/";
constexpr int HTTP_OK = 200;

SentRequest Describe(const HttpRequest& request) {
    SentRequest sent{request.method, request.url, "", {}};
    const std::size_t root = request.url.find(API_ROOT);
    // A request without a form counts as outside the API even at an API address, and is then
    // matched by its address. With a form, an address ending in /v1/api/user/get has the endpoint
    // user/get.
    if (root != std::string::npos && !request.form.empty()) {
        sent.endpoint = request.url.substr(root + API_ROOT.size());
        // Data that is not Base64 or not JSON leaves a null record instead of stopping the
        // request.
        const std::string json = Crypto::FromBase64(request.form.front().data).value_or("");
        sent.record = Value::FromJson(json).value_or(Value());
    }
    return sent;
}

/// What a server in good order says when it turns a request down.
std::string Refusal(int status) {
    return Value(Value::Map{{"is_enable_version", true},
                            {"is_enable_bundle_version", true},
                            {"is_enable_service_terms", true},
                            {"retry", status},
                            {"error_code", 20000},
                            {"error_title", "エラー"},
                            {"error_message", "うまく いきませんでした"}})
        .ToJson();
}

/// Replaces about one value in `odds`, at any depth, by one that no server would send.
void Scramble(Value& value, unsigned odds, std::minstd_rand& random) {
    static const Value STRANGE[] = {{},
                                    0,
                                    -1,
                                    2,
                                    9999,
                                    INT_MAX,
                                    INT_MIN,
                                    true,
                                    false,
                                    "",
                                    "<b>{0}",
                                    "9999-12-31 23:59:59",
                                    Value::Array(),
                                    Value::Array(1),
                                    Value::Map()};
    // A part is either replaced or searched further, never both. The outermost value itself stays,
    // so a record remains a record; with odds of 1 all its direct entries are replaced.
    const auto visit = [&](Value& part) {
        if (random() % odds == 0) {
            part = STRANGE[random() % std::size(STRANGE)];
        } else {
            Scramble(part, odds, random);
        }
    };
    std::ranges::for_each(value.Items(), visit);
    std::ranges::for_each(value.Entries() | std::views::values, visit);
}

/// The same envelope around a record that still reads as one.
std::string WithNonsense(const std::string& answer, int odds) {
    Value envelope = Value::FromJson(answer).value_or(Value());
    const std::string json = Crypto::FromBase64(envelope["api_return"].AsString()).value_or("");
    std::optional<Value> record = Value::FromJson(json);
    // An answer whose record cannot be decoded is passed on unchanged.
    if (!record) {
        return answer;
    }
    // Seeded by the frame count, so a repeated run that reaches this frame with the same answer
    // gets the same nonsense.
    std::minstd_rand random(unsigned(Time::FrameCount()));
    // The lower limit keeps Scramble from dividing by zero: "nonsense:0" acts as "nonsense:1".
    Scramble(*record, unsigned(std::max(odds, 1)), random);
    envelope.Set("api_return", Crypto::ToBase64(record->ToJson()));
    return envelope.ToJson();
}

/// A host that never answers is given up on at the exchange's time-out or once nothing has come
/// for the stall time, whichever is sooner; an exchange with neither waits for ever.
double GivesUpAfter(const HttpRequest& request) {
    // Limits of 30 and 10 seconds give 10. A limit of zero or less does not count, and with none
    // left the result stays infinite, which no wait reaches.
    double seconds = std::numeric_limits<double>::infinity();
    for (const int limit : {request.timeoutSeconds, request.stallSeconds}) {
        if (limit > 0) {
            seconds = std::min(seconds, double(limit));
        }
    }
    return seconds;
}

}  // namespace

std::optional<Fault> Fault::Parse(std::string_view kind, std::string path) {
    static constexpr std::pair<std::string_view, Kind> NAMES[] = {
        {"offline", Kind::Offline},   {"timeout", Kind::Timeout}, {"lost-answer", Kind::LostAnswer},
        {"garbage", Kind::Garbage},   {"http:", Kind::Http},      {"status:", Kind::Status},
        {"nonsense:", Kind::Nonsense}};
    // Names ending in a colon need a number after them: "http:500" gives Http with 500. A number
    // that cannot be read matches nothing, so the caller gets no fault.
    for (const auto& [name, named] : NAMES) {
        if (!name.ends_with(':') && kind == name) {
            return Fault{named, 0, std::move(path)};
        }
        if (name.ends_with(':') && kind.starts_with(name)) {
            if (const auto number = ParseInteger(kind.substr(name.size()))) {
                return Fault{named, int(*number), std::move(path)};
            }
        }
    }
    return std::nullopt;
}

bool SentRequest::IsFor(std::string_view wanted) const {
    // Endpoints must be equal as a whole, so "user" does not stand for "user/get"; other addresses
    // need only contain the text.
    return endpoint.empty() ? url.find(wanted) != std::string::npos : endpoint == wanted;
}

void Network::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    SentRequest request = Describe(transfer->request);
    const std::optional<Fault> fault = TakeFault(request);
    if (fault) {
        // The start time is kept for Timeout, which is measured from here. The list holds
        // transfers weakly and so does not keep alive one that the game has dropped.
        spoiled.push_back({transfer, *fault, Clock::Get().SecondsSinceStartup()});
    }
    // Offline, Timeout, Http and Status stop here: the server never sees the request, and `sent`
    // does not list it.
    if (!fault || fault->ReachesServer()) {
        sent.push_back(std::move(request));
        real->Start(transfer);
    }
}

void Network::Poll() {
    // Goes first, so that Finish can work on answers that arrive in this very poll.
    real->Poll();
    // Finish both applies the fault and says whether the entry is done with.
    std::erase_if(spoiled, &Finish);
}

std::string Network::DescribeSent() const {
    std::string text;
    for (const SentRequest& request : sent) {
        const bool isApi = !request.endpoint.empty();
        text += "\n  " + (isApi ? request.endpoint + " " + request.record.ToJson() : request.url);
    }
    return text;
}

std::optional<Fault> Network::TakeFault(const SentRequest& request) {
    // Takes the first fault that fits, not simply the first in line; those for other paths keep
    // waiting.
    const auto found = std::ranges::find_if(faults, [&](const Fault& fault) {
        // A size request has no body to spoil, and the game takes its failure for "held already".
        const bool isSkipped =
            request.method == HttpRequest::Method::Head && fault.kind != Fault::Kind::Http;
        return !isSkipped && (fault.path.empty() || request.IsFor(fault.path));
    });
    if (found == faults.end()) {
        // A size request is not offered to `chance`, for the reason given above.
        return request.method == HttpRequest::Method::Head ? std::nullopt : chance();
    }
    Fault fault = std::move(*found);
    faults.erase(found);
    return fault;
}

bool Network::Finish(const Spoiled& exchange) {
    const std::shared_ptr<HttpTransfer> transfer = exchange.transfer.lock();
    // The game has let go of the transfer, so there is nobody to answer and the entry goes.
    if (!transfer) {
        return true;
    }
    const double waited = Clock::Get().SecondsSinceStartup() - exchange.startedAt;
    switch (exchange.fault.kind) {
    case Fault::Kind::Timeout:
        if (waited >= GivesUpAfter(transfer->request)) {
            transfer->Fail("timed out");
        }
        break;
    case Fault::Kind::Offline:
    // Both fail at the first poll. The difference lies in Start, which had already handed the lost
    // answer's request to the server.
    case Fault::Kind::LostAnswer:
        transfer->Fail("no connection");
        break;
    case Fault::Kind::Garbage:
        // Half of what has arrived so far, then a byte that is never valid in UTF-8: "abcd"
        // becomes "ab" and that byte. This does not wait for the whole body.
        transfer->Answer(HTTP_OK, transfer->body.substr(0, transfer->body.size() / 2) + "\xff");
        break;
    case Fault::Kind::Nonsense:
        // Waits for the real answer, as a record can be altered only once it is complete. The
        // status stays the real one.
        if (transfer->isDone) {
            transfer->Answer(transfer->status, WithNonsense(transfer->body, exchange.fault.number));
        }
        break;
    case Fault::Kind::Http:
        transfer->Answer(exchange.fault.number, "");
        break;
    case Fault::Kind::Status:
        transfer->Answer(HTTP_OK, Refusal(exchange.fault.number));
        break;
    }
    return transfer->isDone;
}

}  // namespace Ovlo::Drive
