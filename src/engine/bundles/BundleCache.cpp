#include "engine/bundles/BundleCache.h"

#include <fstream>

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
constexpr std::size_t READ_PART = 1 << 20;

/// Read in parts, so that no copy is held whole to check it; nothing when it cannot be read.
std::optional<std::string> HashOfFile(const std::string& path, std::size_t& size) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Sha256 hash;
    std::string part(READ_PART, '\0');
    while (file.read(part.data(), std::streamsize(part.size())) || file.gcount() > 0) {
        hash.Add(std::string_view(part).substr(0, std::size_t(file.gcount())));
        size += std::size_t(file.gcount());
    }
    return file.eof() ? std::optional(hash.Hex()) : std::nullopt;
}

}  // namespace

bool BundleArrival::Add(std::string_view bytes) {
    isRefused = isRefused || bytes.size() > sizeLimit - size || !writer.Append(bytes);
    if (!isRefused) {
        size += bytes.size();
        hash.Add(bytes);
    }
    return !isRefused;
}

std::shared_ptr<Package> BundleCache::Find(const BundleInfo& bundle) {
    const std::string path = PathOf(bundle);
    std::size_t size = 0;
    const std::optional<std::string> hash = HashOfFile(path, size);
    if (!hash) {
        return nullptr;
    }
    Spend(size);
    // A copy that an earlier game let in may be one that this one refuses to open.
    return *hash == bundle.hash ? OpenIfSound(path) : nullptr;
}

std::shared_ptr<BundleArrival> BundleCache::Receive(const BundleInfo& bundle,
                                                    std::size_t sizeLimit) const {
    // What a game killed while this version arrived left of it.
    for (const std::string& file : Files::List(FolderOf(bundle))) {
        if (file.starts_with(bundle.hash + ".")) {
            Files::Remove(FolderOf(bundle) + "/" + file);
        }
    }
    return std::make_shared<BundleArrival>(bundle, PathOf(bundle), sizeLimit);
}

std::shared_ptr<Package> BundleCache::Keep(BundleArrival& arrival) {
    Spend(arrival.size);
    const BundleInfo& bundle = arrival.bundle;
    if (arrival.isRefused || arrival.hash.Hex() != bundle.hash || !arrival.writer.Finish()) {
        return nullptr;
    }
    // Under its name it is trusted only as far as `Find` trusts it, so a kill here is harmless.
    std::shared_ptr<Package> package = OpenIfSound(PathOf(bundle));
    if (!package) {
        Files::Remove(PathOf(bundle));
    }
    return package;
}

std::shared_ptr<Package> BundleCache::OpenIfSound(const std::string& path) {
    std::shared_ptr<Package> package = Package::FromFile(path);
    const std::optional<std::size_t> values =
        package ? package->ValuesIfSound() : std::optional<std::size_t>();
    if (!values) {
        return nullptr;
    }
    SpendOnValues(*values);
    return package;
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
