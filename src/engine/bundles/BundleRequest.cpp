#include "engine/bundles/BundleRequest.h"

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Package.h"
#include "engine/core/Files.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace Ovlo {

namespace {
constexpr std::size_t LARGEST_BUNDLE = 64 << 20;
constexpr int LAST_ERROR_STATUS = 599;
}  // namespace

BundleRequest::BundleRequest(Kind kind, std::string address, BundleInfo bundle, int timeoutSeconds)
    : kind(kind),
      address(std::move(address)),
      info(std::move(bundle)),
      timeoutSeconds(timeoutSeconds) {}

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

std::optional<std::string> BundleRequest::ReadFromDevice() const {
    if (!IsPackaged()) {
        return info.hash.empty() ? std::nullopt : BundleCache::Get().Read(info);
    }
    std::optional<std::string> bytes = Files::Read(address);
    BundleCache::Get().Spend(bytes ? bytes->size() : 0);
    return bytes;
}

void BundleRequest::Begin() {
    std::optional<std::string> bytes = ReadFromDevice();
    if (bytes && kind == Kind::Fetch) {
        bundle = Package::FromBytes(std::move(*bytes));
    }
    isDone = bytes || IsPackaged();
    if (isDone) {
        return;
    }
    HttpRequest request;
    request.method = kind == Kind::Size ? HttpRequest::Method::Head : HttpRequest::Method::Get;
    request.url = Url::Escape(address);
    request.timeoutSeconds = timeoutSeconds;
    request.sizeLimit = LARGEST_BUNDLE;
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
    const auto opened = MatchesHash(info, bytes) ? Package::FromBytes(bytes) : nullptr;
    if (opened && cache.Store(info, bytes)) {
        bundle = opened;
    }
}

}  // namespace Ovlo
