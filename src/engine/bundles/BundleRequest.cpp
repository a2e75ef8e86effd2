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
    if (!transfer) {
        Begin();
    } else if (transfer->isDone) {
        isDone = true;
        if (kind == Kind::Fetch && transfer->HasSucceeded()) {
            Accept(transfer->body);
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

std::string BundleRequest::ContentLength() const {
    return transfer ? transfer->Header("content-length") : "";
}

bool BundleRequest::IsPackaged() const {
    return Url::Scheme(address).empty();
}

std::optional<std::string> BundleRequest::FindOnDevice() const {
    if (!IsPackaged()) {
        return info.hash.empty() ? std::nullopt : BundleCache::Get().Find(info);
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(address, error);
    BundleCache::Get().Spend(error ? 0 : std::size_t(size));
    return error ? std::nullopt : std::optional(address);
}

// A bundle is opened from its file, which it reads as its assets are asked for: the field keeps
// dozens open, and their bytes would otherwise all stay in memory.
void BundleRequest::Begin() {
    const std::optional<std::string> path = FindOnDevice();
    if (path && kind == Kind::Fetch) {
        bundle = Package::FromFile(*path);
    }
    isDone = path || IsPackaged();
    if (isDone) {
        return;
    }
    HttpRequest request;
    request.method = kind == Kind::Size ? HttpRequest::Method::Head : HttpRequest::Method::Get;
    request.url = Url::Escape(address);
    request.stallSeconds = stallSeconds;
    request.headersSeconds = stallSeconds;
    request.sizeLimit = sizeLimit;
    request.followsRedirects = true;
    transfer = Http::Send(std::move(request));
}

void BundleRequest::Accept(const std::string& bytes) {
    BundleCache& cache = BundleCache::Get();
    cache.Spend(bytes.size());
    if (info.hash.empty()) {
        bundle = Package::FromBytes(bytes);
        return;
    }
    if (!MatchesHash(info, bytes)) {
        return;
    }
    // Only a package enters the cache, and it is read from there.
    const std::optional<std::size_t> values = Package::ValuesIfSound(bytes);
    if (values && cache.Store(info, bytes)) {
        cache.SpendOnValues(*values);
        bundle = Package::FromFile(cache.PathOf(info));
    }
}

}  // namespace Ovlo
