#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "server/Envelope.h"
#include "server/Json.h"

namespace Ovlo {

class IApiManager;

/// Base of request records, whose described fields are the JSON keys. By itself it sends "{}".
struct ApiRequestParam {
    OVLO_DESCRIBE(ApiRequestParam, ())
};

/// Base of answer records, which may be kept in the data store as they are.
struct ApiResponseParam : BaseData {
    OVLO_DESCRIBE(ApiResponseParam, ())
};

/// Stamps a request that must not count twice. A retry sends the same stamp, by which the server
/// knows it.
std::string NewRequestToken();

/// Whatever makes sense of an answer's text.
class IApiParse {
public:
    virtual ~IApiParse() = default;

    virtual void Parse(const std::string& text, IApiManager& mng) = 0;
};

/// The road that every answer takes: the envelope, its status, the service's gates, the endpoint's
/// record, the data store and at last the caller. Each turning off it ends in a dialog.
class ApiPackBase : public IApiParse {
public:
    using ErrorControllableCallBack =
        Callback<void(int errorCode, const std::string& errorTitle, const std::string& errorMessage,
                      IApiManager& mng)>;
    using ErrorNoRetryCallBack = Callback<void(int errorCode, const std::string& errorTitle,
                                               const std::string& errorMessage)>;

    /// The endpoint's path below the API root.
    virtual std::string GetAPIURL() const = 0;
    virtual Value RequestRecord() const = 0;

    /// For a refusal that another try may overcome. The default offers that try.
    void SetErrorControllableCallBack(ErrorControllableCallBack callBack);
    /// For a refusal that ends the request. The default shows it, and leaves the game where it is.
    void SetErrorCancelCallBack(ErrorNoRetryCallBack callBack);
    virtual void DropCallBacks();

    void Parse(const std::string& text, IApiManager& mng) override;

protected:
    ApiPackBase();

    /// Whether this endpoint's answers count as having heard from the server today.
    virtual bool IsDateUpdate() const { return true; }
    /// The gates: false once one of them has shown its dialog.
    virtual bool OnServicSuccess(const ApiConstancyResponseData& constancyData);
    /// Those of the gates that no dialog of the title can open: closing, maintenance and version.
    static bool IsServiceOpen(const ApiConstancyResponseData& constancyData);
    /// Reads the endpoint's record, stores it and calls back; false when it is unreadable.
    virtual bool Deliver(const std::string& json, const IJsonDeserializer& deserializer) = 0;

private:
    void APIRootDeserializer(const std::string& text, IApiManager& mng);
    void OnSuccess(const ApiConstancyResponseData& constancyData, IApiManager& mng);

    ErrorControllableCallBack errorControllableCallBack;
    ErrorNoRetryCallBack errorCancelCallBack;
};

/// One request to an endpoint, with what is to happen when it has been answered.
template <class TRequest, class TResponse>
class ApiPack : public ApiPackBase {
public:
    using RequestData = TRequest;
    using ResponseData = TResponse;
    using ResponseCallBack = Callback<void(const TResponse& response)>;

    void SetResponseCallBack(ResponseCallBack callBack) { responseCallBack = std::move(callBack); }

    Value RequestRecord() const final { return ToValue(requestParam); }
    void DropCallBacks() final {
        responseCallBack.Drop();
        ApiPackBase::DropCallBacks();
    }

    /// Without one, "{}" is sent.
    std::optional<TRequest> requestParam;

protected:
    ApiPack() = default;
    explicit ApiPack(TRequest request) : requestParam(std::move(request)) {}

    /// Stores what the whole game must know of the answer, before the caller sees it.
    virtual void APIDataCache(const TResponse&) {}

    bool Deliver(const std::string& json, const IJsonDeserializer& deserializer) override {
        const std::optional<TResponse> response = deserializer.Deserialize<TResponse>(json);
        if (response) {
            APIDataCache(*response);
            responseCallBack(*response);
        }
        return response.has_value();
    }

    ResponseCallBack responseCallBack;
};

}  // namespace Ovlo
