#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/core/Service.h"
#include "engine/crypto/Hash.h"

namespace Ovlo {

class Package;

/// A bundle written to the disk as its bytes arrive, and hashed as they come, so that no download
/// holds a bundle in memory. It lies beside the copies under a name that nothing trusts until
/// `BundleCache::Keep` gives it its own; dropped before that, it is removed.
class BundleArrival {
public:
    BundleArrival(BundleInfo bundle, const std::string& path, std::size_t sizeLimit)
        : bundle(std::move(bundle)), writer(path), sizeLimit(sizeLimit) {}

    /// False once the bytes run past the limit, or the disk refuses them.
    bool Add(std::string_view bytes);

private:
    friend class BundleCache;

    BundleInfo bundle;
    Files::Writer writer;
    Sha256 hash;
    std::size_t size = 0;
    std::size_t sizeLimit;
    bool isRefused = false;
};

/// The downloaded bundles on the disk: a folder for each name, and in it a file for each hash.
class BundleCache : public Service<BundleCache> {
public:
    explicit BundleCache(std::string folder) : folder(std::move(folder)) {}

    /// The copy, opened once it has been read through to check it; a damaged copy counts as
    /// missing. The package reads its assets from the disk, and keeps none of its bytes.
    std::shared_ptr<Package> Find(const BundleInfo& bundle);
    /// Stores all of it or nothing.
    bool Store(const BundleInfo& bundle, std::string_view bytes);
    /// Starts a copy that takes its bytes as they arrive, `sizeLimit` at most.
    std::shared_ptr<BundleArrival> Receive(const BundleInfo& bundle, std::size_t sizeLimit) const;
    /// Lets the copy in only whole, with the manifest's hash, and a package sound throughout; then
    /// opens it as `Find` does. Null, and nothing stored, otherwise.
    std::shared_ptr<Package> Keep(BundleArrival& arrival);
    /// Where the copy of that version is stored.
    std::string PathOf(const BundleInfo& bundle) const;

    void ClearAllVersions(const BundleInfo& bundle);
    void ClearOtherVersions(const BundleInfo& bundle);
    bool Clear();

    /// Reading and hashing take time, so each frame has a share of bytes; the rest waits.
    bool IsFrameSpent() const;
    void Spend(std::size_t bytes);
    /// The same for reading that many values of a package's tables and templates.
    void SpendOnValues(std::size_t values);

private:
    std::shared_ptr<Package> OpenIfSound(const std::string& path);
    std::string FolderOf(const BundleInfo& bundle) const;

    std::string folder;
    std::int64_t spentFrame = -1;
    std::size_t spentBytes = 0;
};

}  // namespace Ovlo
