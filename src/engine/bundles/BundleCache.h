#pragma once

#include <cstdint>
#include <fstream>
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
    /// Why the disk refused it; `None` while it has not.
    Files::WriteFault Fault() const { return writer.Fault(); }

private:
    friend class BundleCache;

    BundleInfo bundle;
    Files::Writer writer;
    Sha256 hash;
    std::size_t size = 0;
    std::size_t sizeLimit;
    bool isRefused = false;
};

/// A cached copy, read through in parts to check it against its hash: a large one takes as many
/// frames as its size asks, each reading within the frame's share.
class CopyCheck {
public:
    CopyCheck(BundleInfo bundle, const std::string& path)
        : bundle(std::move(bundle)), path(path), file(path, std::ios::binary) {}

    /// False for a copy that cannot be read at all.
    bool IsOpen() const { return bool(file); }

private:
    friend class BundleCache;

    BundleInfo bundle;
    std::string path;
    std::ifstream file;
    Sha256 hash;
    bool isRead = false;
};

/// The downloaded bundles on the disk: a folder for each name, and in it a file for each hash.
class BundleCache : public Service<BundleCache> {
public:
    /// A frame's share of reading and hashing, a few ms of work: so 60 MB a second.
    static constexpr std::size_t BYTES_PER_FRAME = 1 << 20;

    explicit BundleCache(std::string folder) : folder(std::move(folder)) {}

    /// Starts reading the copy through; null when there is none to read.
    std::shared_ptr<CopyCheck> Look(const BundleInfo& bundle);
    /// Reads on, a part at least and more while the frame's share lasts; true once it has read
    /// to the end, or failed.
    bool Read(CopyCheck& check);
    /// Once read: the copy, opened; null for one that is damaged, which counts as missing. The
    /// package reads its assets from the disk, and keeps none of its bytes.
    std::shared_ptr<Package> Open(CopyCheck& check);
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
    /// A file of that size, opened and read.
    void Spend(std::size_t bytes);
    /// More of a file that is open already.
    void SpendOnPart(std::size_t bytes);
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
