#pragma once

#include <memory>
#include <string>

#include "model/ServerUrlConfig.h"
#include "server/ApiPack.h"
#include "server/HTTPClient.h"

namespace Ovlo {

namespace ApiConfig {
constexpr char API_VERSION[] = "v1";
}

/// Sends packs to one server, one at a time. A request outlives the scene that made it, and keeps
/// its manager alive until it has been answered.
class IApiManager : public std::enable_shared_from_this<IApiManager> {
public:
    using APIBeginCallBack = Callback<void()>;
    using APIEndCallBack = Callback<void()>;
    using OnRequestFinished =
        Callback<void(IApiManager& mng, const IHTTPClient::HTTPResponsePack& res, IApiParse& pack)>;

    virtual ~IApiManager();

    /// While another request is in flight the pack is dropped, and none of its callbacks runs.
    void Request(std::shared_ptr<ApiPackBase> apiPack);
    /// Sends the last request again.
    void Retry();

    /// Already false while an answer is handled, so its callback may send the next request.
    bool IsConnection() const { return isConnection; }
    const std::string& URL() const { return url; }
    const IJsonDeserializer& Deserializer() const { return *deserializer; }

    /// When an attempt starts, and when its outcome has arrived but is yet to be handled.
    APIBeginCallBack beginCallBack;
    APIEndCallBack endCallBack;

protected:
    std::unique_ptr<IHTTPClient> client;
    std::shared_ptr<IJsonSerializer> serializer;
    std::shared_ptr<IJsonDeserializer> deserializer;
    std::string url;
    OnRequestFinished onRequestFinished;

private:
    void Begin(Routine exchange);
    void Receive(const IHTTPClient::HTTPResponsePack& result);

    /// Kept for a retry, until the next request.
    std::shared_ptr<ApiPackBase> lastPack;
    bool isConnection = false;
};

/// A manager with the game's headers, which offers a retry when the transport fails.
class ApiBaseManager : public IApiManager {
public:
    ApiBaseManager(const std::string& domain, const std::string& apiVersion,
                   const std::string& suffix);
};

/// The manager that the game uses. Its endpoints lie under `v1/api` on the service's host
/// or on the review host.
class DefaultApiManager final : public ApiBaseManager {
public:
    DefaultApiManager(const std::string& domain, const std::string& apiVersion)
        : ApiBaseManager(domain, apiVersion, "api") {}
};

/// For packs that bring their own canned answer.
class NoCommunicationApiBaseManager final : public ApiBaseManager {
public:
    NoCommunicationApiBaseManager();
};

/// Holds the manager through which the whole game talks to the server:
///
///     auto pack = std::make_shared<ApiPresentList>();
///     pack->SetResponseCallBack([self = Ref(this)](const auto& answer) { ... });
///     ApiManagerCache::Instance()->Request(pack);
class ApiManagerCache {
public:
    static std::shared_ptr<IApiManager> Instance();

    /// These two replace it, by one for the production server or the review server. The new one has
    /// no begin and end callbacks.
    static void Create();
    static void StoreAPIManagerCreating();

private:
    static void Replace(ServerType server);

    static inline std::shared_ptr<IApiManager> instance;
};

}  // namespace Ovlo
