/*
 * Turns an object's kind and id into the name to show: fixed words for the two currencies, and
 * master table lookups for goods, materials and treasures.
 */
#include "model/master/MasterObjectNameFinder.h"

#include "model/master/MasterData.h"

namespace Ovlo::MasterObjectNameFinder {

std::string Name(ObjKind objKind, int objId) {
    switch (objKind) {
    // The id is ignored here, so toll and free gold share one name.
    case ObjKind::HANAMARU_GOLD:
        return "金はなまる";
    case ObjKind::HANAMARU:
        return "はなまる";
    case ObjKind::GOODS:
        return MasterName<GoodsMasterDataList>(objId);
    case ObjKind::MATERIAL:
        return MasterName<MaterialMasterDataList>(objId);
    case ObjKind::TREASURE:
        return MasterName<TreasureMasterDataList>(objId);
    default:
        return "";
    }
}

std::string Name(const std::shared_ptr<Item>& item) {
    return item ? Name(item->m_Kind(), item->m_Id()) : "";
}

}  // namespace Ovlo::MasterObjectNameFinder
