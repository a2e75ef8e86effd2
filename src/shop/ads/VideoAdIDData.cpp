/*
 * Loads the video placements from a packaged asset into the data store, and finds one by its tag.
 */
#include "shop/ads/VideoAdIDData.h"

#include <algorithm>

#include "engine/bundles/Resources.h"
#include "engine/data/Record.h"
#include "foundation/DataStore.h"

namespace Ovlo {

const VideoAdIDData::ID* VideoAdIDData::FindTabId(std::string_view name) const {
    const auto found = std::ranges::find(iDs, name, &ID::name);
    // An empty tag finds nothing, even if an entry has an empty name. The pointer leads into iDs,
    // so it is valid only while that vector lives and is unchanged.
    return name.empty() || found == iDs.end() ? nullptr : &*found;
}

void VideoAdIDDataObject::LoadAndStore() {
    // Without the asset, the store is left as it was.
    if (const DataAsset asset = Resources::Load<DataAsset>(TYPE_NAME)) {
        Store(
            std::make_shared<VideoAdIDData>(FromValue<VideoAdIDDataObject>(*asset).videoAdIDData));
    }
}

}  // namespace Ovlo
