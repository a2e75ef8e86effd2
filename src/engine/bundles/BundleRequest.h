#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/net/Http.h"

namespace Ovlo {

class BundleArrival;
class CopyCheck;

/// Fetches one bundle from a server, or from a path among those packaged with the game. A bundle
/// with a hash is checked against it and goes through the cache; one without is fetched every time.
class BundleRequest {
public:
    enum class Kind {
        Fetch,
        /// Asks only for the length. What is on the device already is answered without one.
        Size
    };

    /// Far more than any bundle that the game ships. A fetch never takes more, and a size past it
    /// is none.
    static constexpr std::size_t LARGEST_BUNDLE = 64 << 20;

    /// A request fails once nothing has moved for the stall time, or its headers have not ended
    /// within it; however long it takes while it moves, a slow network never cuts it.
    BundleRequest(Kind kind, std::string address, BundleInfo bundle,
                  int stallSeconds = HttpRequest::LONGEST_STALL_SECONDS);

    /// What a size request promised: a longer fetch fails, as a damaged one does, before more of
    /// it is taken in. Call it before the first `Advance`.
    void LimitSize(std::size_t bytes) { sizeLimit = std::min(sizeLimit, bytes); }

    /// Sends the request, or carries it on; true once it has ended. Call it every frame.
    bool Advance();

    const BundleInfo& Info() const { return info; }
    /// From 0 to 1.
    float Progress() const;
    /// The server answered with a status from 400 to 599.
    bool IsRefused() const;
    /// The "content-length" header; empty without one.
    std::string ContentLength() const;
    /// Null after any failure.
    std::shared_ptr<Package> TakeBundle() { return std::move(bundle); }
    /// Why the device could not store the bundle that arrived; `None` when it did, or when the
    /// request failed otherwise.
    Files::WriteFault StoreFault() const;

private:
    bool IsPackaged() const;
    void Begin();
    void GoOnChecking();
    void Send();
    void Accept();

    Kind kind;
    std::string address;
    BundleInfo info;
    int stallSeconds;
    std::size_t sizeLimit;
    bool isDone = false;
    /// The copy on the device, while it is read through.
    std::shared_ptr<CopyCheck> check;
    std::shared_ptr<const HttpTransfer> transfer;
    /// Where a bundle with a hash goes as it arrives.
    std::shared_ptr<BundleArrival> arrival;
    Files::WriteFault storeFault = Files::WriteFault::None;
    std::shared_ptr<Package> bundle;
};

}  // namespace Ovlo
