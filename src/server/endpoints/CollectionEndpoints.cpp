#include "server/endpoints/CollectionEndpoints.h"

#include "foundation/DataStore.h"
#include "model/player/ItemManager.h"

namespace Ovlo {

void ApiAlbumList::APIDataCache(const ResponseData& response) {
    Store(std::make_shared<ResponseData>(response));
    for (const auto& entry : response.album_get_list) {
        entry->haveTreasure =
            ItemManager::Instance()->GetItemData(ObjKind::TREASURE, entry->TreasureId()) != nullptr;
    }
}

void ApiPresentList::APIDataCache(const ResponseData& response) {
    Store(response.present_get_list);
}

void ApiPresentReceive::APIDataCache(const ResponseData& response) {
    Store(response.present_get_list);
}

}  // namespace Ovlo
