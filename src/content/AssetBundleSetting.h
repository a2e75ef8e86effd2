#pragma once

#include <string>

#include "engine/data/Describe.h"

namespace Ovlo {

/// Where the content comes from. The scene that carries the bundle manager sets it.
struct AssetBundleSetting {
    enum class ResourceType {
        /// No bundles: nothing is downloaded, and nothing is found.
        LocalResource,
        /// The bundles that are packaged with the game.
        LocalAssetBundle,
        /// The content server, measured and confirmed at every start.
        ServerAssetBundle,
        /// The same, but only when the server's version is not the accepted one.
        ServerAssetBundle_CheckVer
    };
    OVLO_DESCRIBE_NESTED_ENUM(ResourceType, LocalResource, LocalAssetBundle, ServerAssetBundle,
                              ServerAssetBundle_CheckVer)

    bool IsForceLocal() const { return m_IsForceLocal; }
    /// Take the content from the host for store review.
    void SetJudge(bool isJudge) { m_IsJudge = isJudge; }
    /// Take the content from the packaged bundles, as the tutorial does.
    void SetForceLocal(bool isTutorial) { m_IsForceLocal = isTutorial; }

    /// The folder of that version's bundles, without the last slash.
    std::string AssetBundle_DL_URL(const std::string& version) const;

    /// The name of the bundles' folder, and of the manifest in it.
    std::string platform = "Android";
    ResourceType m_ResourceType = ResourceType::LocalResource;
    bool m_IsJudge = false;
    bool m_IsForceLocal = false;

    OVLO_DESCRIBE(AssetBundleSetting, (), platform, m_ResourceType, m_IsJudge, m_IsForceLocal)
};

}  // namespace Ovlo
