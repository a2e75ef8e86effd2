/*
 * Carries a pack from `Request` through the HTTP client to `Receive`, and from there to the pack's
 * own parser or to a retry dialog. `isConnection` is the gate: set in `Begin` and cleared in
 * `Receive`, it admits one exchange at a time. `ApiManagerCache` shares one manager and replaces
 * it when the server changes.
 */
#include "server/ApiManager.h"

#include "foundation/DataStore.h"
#include "server/ApiMessage.h"

namespace Ovlo {

namespace {

constexpr int HTTP_REQUEST_TIMEOUT = 408;

// The parameter lives in the coroutine's frame, so the manager outlasts the exchange, whose
// callback holds a bare `this`.
Routine RunKeeping([[maybe_unused]] std::shared_ptr<IApiManager> manager, Routine exchange) {
    co_await exchange;
}

void HandleTransportResult(IApiManager& mng, const IHTTPClient::HTTPResponsePack& result,
                           IApiParse& pack) {
    using namespace ApiMessage;
    using enum INTERNAL_ERROR_CODE;
    if (result.isNetworkError) {
        BasicErrorHandring(int(weak_signal), ILLEGAL_MESSAGE_TITLE, WEAK_SIGNAL_MESSAGE, mng);
    } else if (result.responseCode == HTTP_REQUEST_TIMEOUT) {
        BasicErrorHandring(int(time_out), TIME_OUT_TITLE, TIME_OUT, mng);
    } else if (result.isHTTPError) {
        BasicErrorHandring(int(http_error), ILLEGAL_MESSAGE_TITLE, HTTP_ERORR_MESSAGE, mng);
    } else {
        pack.Parse(result.data, mng);
    }
}

}  // namespace

IApiManager::~IApiManager() {
    if (lastPack) {
        lastPack->DropCallBacks();
    }
}

void IApiManager::Request(std::shared_ptr<ApiPackBase> apiPack) {
    // A pack that can no longer be answered lets go of its callbacks, which may be keeping it.
    const auto retired = isConnection ? apiPack : std::exchange(lastPack, apiPack);
    if (retired && retired != lastPack) {
        retired->DropCallBacks();
    }
    if (!isConnection) {
        Begin(client->Request(url + "/" + apiPack->GetAPIURL(), apiPack->RequestRecord(),
                              [this](const auto& result) { Receive(result); }));
    }
}

// Does nothing during an exchange or before the first request. The answer goes to `lastPack`,
// whose callbacks are still in place.
void IApiManager::Retry() {
    if (!isConnection && lastPack) {
        Begin(client->Retry());
    }
}

void IApiManager::Begin(Routine exchange) {
    const Ref<RoutineHost> host = RoutineHost::Instance();
    // Leaving before `isConnection` is set keeps the manager open to a later request.
    if (!host) {
        return;
    }
    isConnection = true;
    beginCallBack();
    host->StartRoutine(RunKeeping(shared_from_this(), std::move(exchange)));
}

void IApiManager::Receive(const IHTTPClient::HTTPResponsePack& result) {
    // A callback may send the next request, which replaces `lastPack`; this copy keeps the
    // answered pack alive until its handler returns.
    const std::shared_ptr<ApiPackBase> pack = lastPack;
    isConnection = false;
    endCallBack();
    onRequestFinished(*this, result, *pack);
}

ApiBaseManager::ApiBaseManager(const std::string& domain, const std::string& apiVersion,
                               const std::string& suffix) {
    // For `DefaultApiManager` this gives the domain followed by `/v1/api`, to which `Request` adds
    // a slash and the pack's own path.
    url = domain + "/" + apiVersion + "/" + suffix;
    serializer = std::make_shared<JsonSerializer>();
    deserializer = std::make_shared<JsonDeserializer>();
    const HTTPWebRequestClient::Headers headers{std::make_shared<AppIdHeaderParam>(),
                                                std::make_shared<AppTokenHeaderParam>(),
                                                std::make_shared<AppDayToDayHeaderParam>()};
    client = std::make_unique<HTTPWebRequestClient>(serializer, headers);
    onRequestFinished = &HandleTransportResult;
}

// The base constructor has already made the serializer and the result handler, so swapping the
// client is enough, and canned answers take the same path as real ones.
NoCommunicationApiBaseManager::NoCommunicationApiBaseManager() : ApiBaseManager("", "", "") {
    client =
        std::make_unique<NoCommunicationHTTPClient>(serializer, HTTPWebRequestClient::Headers());
}

std::shared_ptr<IApiManager> ApiManagerCache::Instance() {
    if (!instance) {
        Create();
    }
    return instance;
}

void ApiManagerCache::Create() {
    StoredOrNew<ApiServiceData>();
    Replace(ServerType::Service);
}

void ApiManagerCache::StoreAPIManagerCreating() {
    Replace(ServerType::Store);
}

void ApiManagerCache::Replace(ServerType server) {
    if (!instance) {
        Application::Get().onShutdown.AddListener([] { instance.reset(); });
    }
    // A manager with an exchange under way survives this, held by its routine, and still handles
    // its answer.
    instance = std::make_shared<DefaultApiManager>(ServerUrlConfig::DomainUrl(server),
                                                   ApiConfig::API_VERSION);
}

}  // namespace Ovlo
