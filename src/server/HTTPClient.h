#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/net/Http.h"
#include "server/Json.h"
#include "server/RequestHeaders.h"

namespace Ovlo {

/// Carries one request record to the server and its answer back, and can do the same again.
class IHTTPClient {
public:
    struct HTTPResponsePack {
        /// No answer arrived.
        bool isNetworkError = false;
        /// One arrived, with a status of 400 or above.
        bool isHTTPError = false;
        std::string data;
        int responseCode = 0;
    };
    using HTTPResponseDataDel = Callback<void(const HTTPResponsePack& pack)>;

    explicit IHTTPClient(std::shared_ptr<IJsonSerializer> serializer)
        : serializer(std::move(serializer)) {}
    virtual ~IHTTPClient() = default;

    virtual Routine Request(std::string url, Value param, HTTPResponseDataDel action) = 0;
    /// Sends the last request again, and reports to the same receiver.
    virtual Routine Retry() = 0;

protected:
    std::shared_ptr<IJsonSerializer> serializer;
};

/// The API's wire form: a POST whose one form field is the Base64 of the record's JSON.
class HTTPWebRequestClient : public IHTTPClient {
public:
    using Headers = std::vector<std::shared_ptr<IRequestHeaderParam>>;
    static constexpr int DEFAULT_TIME_OUT = 30;

    HTTPWebRequestClient(std::shared_ptr<IJsonSerializer> serializer, Headers requestHeaders,
                         int timeOut = DEFAULT_TIME_OUT);

    Routine Request(std::string url, Value param, HTTPResponseDataDel action) override;
    Routine Retry() override;

protected:
    HTTPResponseDataDel responseDataDel;

private:
    void InitRequestHeader();
    void SetInnerApiParam(const std::string& json);
    HttpRequest Compose() const;
    Routine InnerRetry();

    int TIME_OUT;
    std::vector<FormSection> formSection;
    std::string apiURL;
    Headers requestHeaderParams;
};

/// Never touches the network: after a moment it reports an answer without a body.
class NoCommunicationHTTPClient final : public HTTPWebRequestClient {
public:
    using HTTPWebRequestClient::HTTPWebRequestClient;

    Routine Request(std::string url, Value param, HTTPResponseDataDel action) override;
    Routine Retry() override;
};

}  // namespace Ovlo
