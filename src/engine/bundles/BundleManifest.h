#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace Ovlo {

class Package;

/// One bundle, as the manifest lists it.
struct BundleInfo {
    /// In lower case.
    std::string name;
    /// The SHA-256 of its file, in hexadecimal.
    std::string hash;
    std::vector<std::string> dependencies = {};

    OVLO_DESCRIBE(BundleInfo, (), name, hash, dependencies)
};

/// Whether a path that a server sent is plain, and stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view path);

/// The bundles of one version of the content.
struct BundleManifest {
    static constexpr const char* ASSET_NAME = "AssetBundleManifest";

    /// Null unless the package holds a manifest whose every name and hash is sound, and whose names
    /// are in lower case.
    static std::shared_ptr<const BundleManifest> From(Package& package);

    /// Null for a bundle that is not listed.
    const BundleInfo* Find(std::string_view name) const;

    std::vector<BundleInfo> bundles;

    OVLO_DESCRIBE(BundleManifest, (), bundles)
};

}  // namespace Ovlo
