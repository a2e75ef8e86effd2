#include "server/HTTPClient.h"

#include "engine/crypto/Crypto.h"

namespace Ovlo {

namespace {
constexpr double OFFLINE_ANSWER_SECONDS = 0.2;
/// Far more than any real answer, and little enough to read within a frame or two.
constexpr std::size_t LONGEST_ANSWER_BYTES = 1 << 20;
}  // namespace

HTTPWebRequestClient::HTTPWebRequestClient(std::shared_ptr<IJsonSerializer> serializer,
                                           Headers requestHeaders, int timeOut)
    : IHTTPClient(std::move(serializer)),
      TIME_OUT(timeOut),
      requestHeaderParams(std::move(requestHeaders)) {}

Routine HTTPWebRequestClient::Request(std::string url, Value param, HTTPResponseDataDel action) {
    apiURL = std::move(url);
    responseDataDel = std::move(action);
    InitRequestHeader();
    SetInnerApiParam(serializer->Serialize(param));
    co_await InnerRetry();
}

Routine HTTPWebRequestClient::Retry() {
    for (const auto& header : requestHeaderParams) {
        header->Reset();
    }
    co_await InnerRetry();
}

void HTTPWebRequestClient::InitRequestHeader() {
    for (const auto& header : requestHeaderParams) {
        header->Init();
    }
}

void HTTPWebRequestClient::SetInnerApiParam(const std::string& json) {
    formSection = {{.name = "api_param",
                    .data = Crypto::ToBase64(json.empty() ? "{}" : json),
                    .contentType = "application/x-www-form-urlencoded; encoding=utf-8"}};
}

HttpRequest HTTPWebRequestClient::Compose() const {
    HttpRequest request{.method = HttpRequest::Method::Post,
                        .url = apiURL,
                        .form = formSection,
                        .timeoutSeconds = TIME_OUT,
                        .sizeLimit = LONGEST_ANSWER_BYTES};
    for (const auto& header : requestHeaderParams) {
        request.headers.push_back({header->valueName, header->cacheHeaderValue});
    }
    return request;
}

Routine HTTPWebRequestClient::InnerRetry() {
    const auto transfer = Http::Send(Compose());
    co_await WaitUntil([&] { return transfer->isDone; });
    responseDataDel({.isNetworkError = transfer->IsNetworkError(),
                     .isHTTPError = transfer->IsHttpError(),
                     .data = transfer->body,
                     .responseCode = transfer->status});
}

Routine NoCommunicationHTTPClient::Request(std::string, Value, HTTPResponseDataDel action) {
    responseDataDel = std::move(action);
    co_await Retry();
}

Routine NoCommunicationHTTPClient::Retry() {
    co_await WaitForSecondsRealtime(OFFLINE_ANSWER_SECONDS);
    responseDataDel({});
}

}  // namespace Ovlo
