#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "foundation/BaseData.h"

namespace Ovlo {

/// The video service's placement for each feature that offers a video.
struct VideoAdIDData : BaseData {
    struct ID {
        /// The feature's tag.
        std::string name;
        std::string androidId;
        std::string iosId;

        const std::string& GetPlatformId() const { return androidId; }

        OVLO_DESCRIBE(ID, (), name, androidId, iosId)
    };

    ID debugId;
    std::vector<ID> iDs;

    /// The first with that tag; null when there is none.
    const ID* FindTabId(std::string_view name) const;

    OVLO_DESCRIBE(VideoAdIDData, (), debugId, iDs)
};

/// The packaged asset that holds them.
struct VideoAdIDDataObject {
    VideoAdIDData videoAdIDData;

    /// Puts its placements into the data store.
    static void LoadAndStore();

    OVLO_DESCRIBE(VideoAdIDDataObject, (), videoAdIDData)
};

}  // namespace Ovlo
