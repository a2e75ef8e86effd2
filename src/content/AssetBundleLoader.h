#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/Package.h"

namespace Ovlo {

/// The handle of one load, which `AssetBundleManager::RequestLoadAssetBundle` hands out, and the
/// way to look assets up. For bundles that are open already, an idle loader made on the spot will
/// do:
///
///     AssetBundleLoader().GetObject<Sprite>("Icon/Dish", "DishIcon_001.png")
///
/// Names may have any case. A look-up gives nothing while the loader is busy, and for an asset that
/// is missing or of another type.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    AssetBundleLoader() = default;
    /// Busy, unless all of them are open.
    explicit AssetBundleLoader(const std::vector<std::string>& bundleNames);

    bool IsBusy() const { return isBusy; }
    bool IsBundleLoaded(std::string_view bundleName) const;

    /// `T` is `Template`, `DataAsset`, `Sprite` or `AudioClip`.
    template <class T>
    T GetObject(std::string_view bundleName, std::string_view assetName) const {
        Asset asset = Find(bundleName, assetName);
        return std::holds_alternative<T>(asset) ? std::get<T>(std::move(asset)) : T();
    }

    /// The one asset of a bundle that is named after it.
    template <class T>
    T GetAsset(std::string_view bundleName) const {
        return GetObject<T>(bundleName, "");
    }

    /// A new copy of a template; an empty asset name means the bundle's own asset.
    Ref<GameObject> GetSceneObject(std::string_view bundleName, std::string_view assetName = "",
                                   Ref<GameObject> parent = {}) const;

private:
    friend class AssetBundleManager;

    void StartLoad();
    Asset Find(std::string_view bundleName, std::string_view assetName) const;

    bool isBusy = false;
    std::vector<std::string> BundleNames;
};

}  // namespace Ovlo
