/*
 * Collects the bundles that one load still has to open and looks assets up in the manager once
 * they are there. Names are trimmed and put in lower case before the manager sees them. The
 * manager calls StartLoad when the loader's turn comes, and its callback ends the busy state.
 */
#include "content/AssetBundleLoader.h"

#include "content/AssetBundleManager.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr const char* ASSET_ROOT = "Assets/ovlo/AssetBundles/";
/// Where a packaged bundle may keep the tutorial's own variant of its asset.
constexpr const char* LOCAL_ASSET_ROOT = "Assets/ovlo/AssetBundles/Local/";

std::string Canonical(std::string_view name) {
    return ToLower(Trim(name));
}

std::string OwnAssetName(const AssetBundleManager& manager, const std::string& bundle) {
    const std::string local = Canonical(LOCAL_ASSET_ROOT + bundle);
    // The tutorial's variant is taken only in forced local mode and when the bundle has it:
    // "icon/dish" then gives "assets/ovlo/assetbundles/local/icon/dish", and otherwise the same
    // path without "local/".
    const bool isLocal = manager.m_Setting.IsForceLocal() && manager.IsAssetExist(bundle, local);
    return isLocal ? local : Canonical(ASSET_ROOT + bundle);
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(const std::vector<std::string>& bundleNames) {
    for (const std::string& name : bundleNames) {
        if (!IsBundleLoaded(name)) {
            BundleNames.push_back(Canonical(name));
        }
    }
    isBusy = !BundleNames.empty();
}

bool AssetBundleLoader::IsBundleLoaded(std::string_view bundleName) const {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    return manager && manager->IsBundleLoaded(Canonical(bundleName));
}

Ref<GameObject> AssetBundleLoader::GetSceneObject(std::string_view bundleName,
                                                  std::string_view assetName,
                                                  Ref<GameObject> parent) const {
    return GetObject<Template>(bundleName, assetName).Instantiate(parent);
}

void AssetBundleLoader::StartLoad() {
    // The callback holds a share of the loader, so it lives until the load ends even if the
    // requester lets go. This needs a loader owned by a shared_ptr; shared_from_this throws for
    // one made on the spot.
    AssetBundleManager::Instance()->LoadAssetBundle(
        BundleNames, [self = shared_from_this()] { self->isBusy = false; });
}

Asset AssetBundleLoader::Find(std::string_view bundleName, std::string_view assetName) const {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (isBusy || !manager) {
        return {};
    }
    const std::string bundle = Canonical(bundleName);
    return manager->GetAsset(
        bundle, assetName.empty() ? OwnAssetName(*manager, bundle) : Canonical(assetName));
}

}  // namespace Ovlo
