#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/net/Http.h"

namespace Ovlo {

/// A network that a test scripts. Until the test says otherwise, nobody answers. As on the real
/// one, a body longer than the request allows is a network error.
class FakeHttp final : public Http {
public:
    /// Sees each open transfer once a frame, and may `Answer` it, `Fail` it or leave it waiting.
    std::function<void(HttpTransfer&)> serve = [](HttpTransfer& transfer) {
        transfer.Fail("offline");
    };
    /// Every request so far.
    std::vector<HttpRequest> sent;

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override {
        sent.push_back(transfer->request);
        open.push_back(transfer);
        started.push_back(transfer);
    }

    /// Transfers still waiting for their answer.
    std::size_t Waiting() const { return open.size(); }
    /// Answers that somebody still holds, with their bodies.
    std::size_t HeldAnswers() const {
        return std::size_t(std::ranges::count_if(started, [](const auto& each) {
            const auto transfer = each.lock();
            return transfer && transfer->isDone;
        }));
    }

    void Poll() override {
        for (const auto& each : std::exchange(open, {})) {
            if (const auto transfer = each.lock()) {
                serve(*transfer);
                if (transfer->body.size() > transfer->request.sizeLimit) {
                    transfer->Fail("too long");
                }
                if (!transfer->isDone) {
                    open.push_back(transfer);
                }
            }
        }
    }

private:
    std::vector<std::weak_ptr<HttpTransfer>> open;
    std::vector<std::weak_ptr<HttpTransfer>> started;
};

}  // namespace Ovlo
