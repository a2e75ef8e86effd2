/*
 * Starts transfers through the current backend and records how they end. Answer and Fail both
 * overwrite the whole outcome, so the last one called counts.
 */
#include "engine/net/Http.h"

#include <utility>

#include "engine/text/Strings.h"

namespace Ovlo {

std::string FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const HttpHeader& header : headers) {
        if (ToLower(header.name) == wanted) {
            return header.value;
        }
    }
    return "";
}

void HttpTransfer::Answer(int answerStatus, std::string answerBody,
                          std::vector<HttpHeader> answerHeaders) {
    // Moving the body out leaves it empty for the assignment below.
    if (request.sink && !answerBody.empty() && !request.sink(std::exchange(answerBody, {}))) {
        return Fail("could not keep the body");
    }
    isDone = true;
    progress = 1;
    error.clear();
    status = answerStatus;
    headers = std::move(answerHeaders);
    body = std::move(answerBody);
}

void HttpTransfer::Fail(std::string reason) {
    // The empty body keeps the sink from being called again. The error is set afterwards because
    // Answer clears it.
    Answer(0, "");
    error = std::move(reason);
}

std::shared_ptr<const HttpTransfer> Http::Send(HttpRequest request) {
    const auto transfer = std::make_shared<HttpTransfer>();
    transfer->request = std::move(request);
    Get().Start(transfer);
    return transfer;
}

}  // namespace Ovlo
