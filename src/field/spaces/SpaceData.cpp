#include "field/spaces/SpaceData.h"

#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"

namespace Ovlo {

DishSpaceData::DishSpaceData(const FieldCookingInfo& info)
    : SpaceDataBase(info.FieldID(), info.is_open, info.recipe_id) {
    if (info.recipe_id != 0) {
        UpdateLimitLostDish(int((info.EndDate() - DateUtils::GetCurrentTime()).TotalMinutes()));
    }
}

std::shared_ptr<FieldAreaInfo> StoredArea(FieldType type, int areaID) {
    if (const auto field = Stored<FieldData>()) {
        for (const auto& area : field->AreaData) {
            if (area->FieldID() == type && area->area_id == areaID) {
                return area;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<FieldCookingInfo> StoredCooking(FieldType type) {
    if (const auto field = Stored<FieldData>()) {
        for (const auto& cooking : field->CookingData) {
            if (cooking->FieldID() == type) {
                return cooking;
            }
        }
    }
    return nullptr;
}

}  // namespace Ovlo
