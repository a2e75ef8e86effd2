#include "engine/bundles/BundleCache.h"

#include "engine/bundles/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

/// What opening a file and its archive costs, in the same coin.
constexpr std::size_t BYTES_PER_FILE = 32 << 10;
/// What reading one value of its tables and templates costs: some 0.3 µs.
constexpr std::size_t BYTES_PER_VALUE = 256;
/// What reading and checking one entry of an archive's directory costs: some 1 µs, so that no
/// more than one package of thousands of entries opens in a frame.
constexpr std::size_t BYTES_PER_ENTRY = 1 << 10;
constexpr std::size_t READ_PART = 1 << 20;

}  // namespace

bool BundleArrival::Add(std::string_view bytes) {
    isRefused = isRefused || bytes.size() > sizeLimit - size || !writer.Append(bytes);
    if (!isRefused) {
        size += bytes.size();
        hash.Add(bytes);
    }
    return !isRefused;
}

std::shared_ptr<CopyCheck> BundleCache::Look(const BundleInfo& bundle) {
    auto check = std::make_shared<CopyCheck>(bundle, PathOf(bundle));
    if (!check->IsOpen()) {
        return nullptr;
    }
    Spend(0);
    return check;
}

// Read in parts, so that no copy is held whole to check it, nor a large one read in one frame.
bool BundleCache::Read(CopyCheck& check) {
    std::string part(READ_PART, '\0');
    do {
        check.file.read(part.data(), std::streamsize(part.size()));
        const auto count = std::size_t(check.file.gcount());
        check.hash.Add(std::string_view(part).substr(0, count));
        SpendOnPart(count);
        if (!check.file) {
            check.isRead = check.file.eof();
            return true;
        }
    } while (!IsFrameSpent());
    return false;
}

std::shared_ptr<Package> BundleCache::Open(CopyCheck& check) {
    // A copy that an earlier game let in may be one that this one refuses to open.
    return check.isRead && check.hash.Hex() == check.bundle.hash ? OpenIfSound(check.path)
                                                                 : nullptr;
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
    if (!package) {
        return nullptr;
    }
    SpendOnPart(package->EntryCount() * BYTES_PER_ENTRY);
    const std::optional<std::size_t> values = package->ValuesIfSound();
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
    SpendOnPart(bytes + BYTES_PER_FILE);
}

void BundleCache::SpendOnPart(std::size_t bytes) {
    if (std::exchange(spentFrame, Time::FrameCount()) != Time::FrameCount()) {
        spentBytes = 0;
    }
    spentBytes += bytes;
}

std::string BundleCache::FolderOf(const BundleInfo& bundle) const {
    return folder + "/" + ReplaceAll(bundle.name, "/", "%") + ".bundle";
}

std::string BundleCache::PathOf(const BundleInfo& bundle) const {
    return FolderOf(bundle) + "/" + bundle.hash;
}

}  // namespace Ovlo
