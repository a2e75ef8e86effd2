#pragma once

#include "engine/net/Http.h"

namespace Ovlo {

struct CurlLibrary;

/// The real network, through libcurl, which is loaded and set up at the first transfer. Without the
/// library every transfer fails, and says why. Certificates are verified.
class CurlHttp final : public Http {
public:
    enum class Pace {
        Background,
        /// `Poll` waits for every transfer that may move in this frame, so that a run on a
        /// virtual clock repeats.
        WithinFrame
    };

    explicit CurlHttp(Pace pace = Pace::Background);
    ~CurlHttp() override;

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override;
    void Poll() override;

private:
    class Exchange;

    /// Hands the waiting transfers to libcurl, or fails them where it is missing.
    void SendWaiting();
    /// Moves the bytes that are ready; true while a transfer still runs.
    bool Perform();

    Pace pace;
    const CurlLibrary* curl = nullptr;
    void* multi = nullptr;
    std::vector<std::weak_ptr<HttpTransfer>> waiting;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};

}  // namespace Ovlo
