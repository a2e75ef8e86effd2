#pragma once

#include "engine/net/Http.h"

namespace Ovlo {

/// The real network, through libcurl, which is set up at the first transfer. Certificates are
/// verified.
class CurlHttp final : public Http {
public:
    enum class Pace {
        Background,
        /// `Poll` waits for every transfer, so that a run on a virtual clock repeats.
        WithinFrame
    };

    explicit CurlHttp(Pace pace = Pace::Background);
    ~CurlHttp() override;

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override;
    void Poll() override;

private:
    class Exchange;

    /// Moves the bytes that are ready; true while a transfer still runs.
    bool Perform();

    Pace pace;
    void* multi = nullptr;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};

}  // namespace Ovlo
