#include "engine/bundles/BundleRequest.h"

#include <filesystem>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Package.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace Ovlo {

namespace {
constexpr int LAST_ERROR_STATUS = 599;
}  // namespace

BundleRequest::BundleRequest(Kind kind, std::string address, BundleInfo bundle, int stallSeconds)
    : kind(kind),
      address(std::move(address)),
      info(std::move(bundle)),
      stallSeconds(stallSeconds),
      sizeLimit(LARGEST_BUNDLE) {}

bool BundleRequest::Advance() {
    if (isDone || BundleCache::Get().IsFrameSpent()) {
        return isDone;
    }
    if (check) {
        GoOnChecking();
    } else if (!transfer) {
        Begin();
    } else if (transfer->isDone) {
        isDone = true;
        if (kind == Kind::Fetch && transfer->HasSucceeded()) {
            Accept();
            transfer = nullptr;
        }
    }
    return isDone;
}

float BundleRequest::Progress() const {
    return transfer ? transfer->progress : float(isDone);
}

bool BundleRequest::IsRefused() const {
    return transfer && transfer->IsHttpError() && transfer->status <= LAST_ERROR_STATUS;
}

Files::WriteFault BundleRequest::StoreFault() const {
    return arrival ? arrival->Fault() : storeFault;
}

std::string BundleRequest::ContentLength() const {
    return transfer ? transfer->Header("content-length") : "";
}

bool BundleRequest::IsPackaged() const {
    return Url::Scheme(address).empty();
}

// A bundle is opened from its file, which it reads as its assets are asked for: the field keeps
// dozens open, and their bytes would otherwise all stay in memory.
void BundleRequest::Begin() {
    BundleCache& cache = BundleCache::Get();
    if (IsPackaged()) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(address, error);
        cache.Spend(error ? 0 : std::size_t(size));
        if (!error && kind == Kind::Fetch) {
            bundle = Package::FromFile(address);
        }
        isDone = true;
        return;
    }
    check = info.hash.empty() ? nullptr : cache.Look(info);
    if (check) {
        GoOnChecking();
    } else {
        Send();
    }
}

// A copy that proves damaged counts as missing, and is fetched again.
void BundleRequest::GoOnChecking() {
    BundleCache& cache = BundleCache::Get();
    if (!cache.Read(*check)) {
        return;
    }
    std::shared_ptr<Package> cached = cache.Open(*std::exchange(check, nullptr));
    if (!cached) {
        Send();
        return;
    }
    bundle = kind == Kind::Fetch ? std::move(cached) : nullptr;
    isDone = true;
}

void BundleRequest::Send() {
    BundleCache& cache = BundleCache::Get();
    HttpRequest request;
    request.method = kind == Kind::Size ? HttpRequest::Method::Head : HttpRequest::Method::Get;
    request.url = Url::Escape(address);
    request.stallSeconds = stallSeconds;
    request.headersSeconds = stallSeconds;
    request.sizeLimit = sizeLimit;
    request.followsRedirects = true;
    if (kind == Kind::Fetch && !info.hash.empty()) {
        // Straight to the disk, so that a bundle is never held whole in memory.
        arrival = cache.Receive(info, sizeLimit);
        request.sink = [arrival = arrival](std::string_view bytes) { return arrival->Add(bytes); };
        // Writing and hashing it, a frame's share each frame, however fast it comes.
        request.sinkBytesPerFrame = BundleCache::BYTES_PER_FRAME;
    }
    transfer = Http::Send(std::move(request));
}

void BundleRequest::Accept() {
    BundleCache& cache = BundleCache::Get();
    if (!arrival) {
        cache.Spend(transfer->body.size());
        bundle = Package::FromBytes(transfer->body);
        return;
    }
    // Only a package enters the cache, and it is read from there.
    const std::shared_ptr<BundleArrival> arrived = std::exchange(arrival, nullptr);
    bundle = cache.Keep(*arrived);
    storeFault = arrived->Fault();
}

}  // namespace Ovlo
