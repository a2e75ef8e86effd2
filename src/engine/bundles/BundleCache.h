#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/bundles/BundleManifest.h"
#include "engine/core/Service.h"

namespace Ovlo {

/// Whether these are the bytes that the manifest promised.
bool MatchesHash(const BundleInfo& bundle, std::string_view bytes);

/// The downloaded bundles on the disk: a folder for each name, and in it a file for each hash.
class BundleCache : public Service<BundleCache> {
public:
    explicit BundleCache(std::string folder) : folder(std::move(folder)) {}

    /// The path of the copy, which is read whole to check it; a damaged copy counts as missing.
    /// A package opened from that path reads its assets from the disk, and keeps none of its bytes.
    std::optional<std::string> Find(const BundleInfo& bundle);
    /// Stores all of it or nothing.
    bool Store(const BundleInfo& bundle, std::string_view bytes);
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
    std::string FolderOf(const BundleInfo& bundle) const;

    std::string folder;
    std::int64_t spentFrame = -1;
    std::size_t spentBytes = 0;
};

}  // namespace Ovlo
