#include "engine/bundles/BundleCache.h"

#include "engine/bundles/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr std::size_t BYTES_PER_FRAME = 1 << 20;
/// What opening a file and its archive costs, in the same coin.
constexpr std::size_t BYTES_PER_FILE = 32 << 10;
/// What reading one value of its tables and templates costs: some 0.3 µs.
constexpr std::size_t BYTES_PER_VALUE = 256;

}  // namespace

bool MatchesHash(const BundleInfo& bundle, std::string_view bytes) {
    return Sha256Hex(bytes) == bundle.hash;
}

std::optional<std::string> BundleCache::Find(const BundleInfo& bundle) {
    std::string path = PathOf(bundle);
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return std::nullopt;
    }
    Spend(bytes->size());
    if (!MatchesHash(bundle, *bytes)) {
        return std::nullopt;
    }
    // A copy that an earlier game let in may be one that this one refuses to open.
    const std::optional<std::size_t> values = Package::ValuesIfSound(std::move(*bytes));
    if (!values) {
        return std::nullopt;
    }
    SpendOnValues(*values);
    return path;
}

bool BundleCache::Store(const BundleInfo& bundle, std::string_view bytes) {
    // A copy that a power cut tears fails its hash, so no frame needs to wait for the disk.
    return Files::Write(PathOf(bundle), bytes, Files::Sync::No);
}

void BundleCache::ClearAllVersions(const BundleInfo& bundle) {
    Files::Remove(FolderOf(bundle));
}

void BundleCache::ClearOtherVersions(const BundleInfo& bundle) {
    for (const std::string& file : Files::List(FolderOf(bundle))) {
        if (file != bundle.hash) {
            Files::Remove(FolderOf(bundle) + "/" + file);
        }
    }
}

bool BundleCache::Clear() {
    Files::Remove(folder);
    return !Files::Exists(folder);
}

bool BundleCache::IsFrameSpent() const {
    return spentFrame == Time::FrameCount() && spentBytes >= BYTES_PER_FRAME;
}

void BundleCache::SpendOnValues(std::size_t values) {
    Spend(values * BYTES_PER_VALUE);
}

void BundleCache::Spend(std::size_t bytes) {
    if (std::exchange(spentFrame, Time::FrameCount()) != Time::FrameCount()) {
        spentBytes = 0;
    }
    spentBytes += bytes + BYTES_PER_FILE;
}

std::string BundleCache::FolderOf(const BundleInfo& bundle) const {
    return folder + "/" + ReplaceAll(bundle.name, "/", "%") + ".bundle";
}

std::string BundleCache::PathOf(const BundleInfo& bundle) const {
    return FolderOf(bundle) + "/" + bundle.hash;
}

}  // namespace Ovlo
