/*
 * Works out the minutes a dish has left and finds entries in the stored field state, handing back
 * the shared entry itself, so that a write through it changes the store.
 */
#include "field/spaces/SpaceData.h"

#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"

namespace Ovlo {

int DishSpaceData::WholeMinutes(TimeSpan span) {
    // The clamp comes before the cast because a double beyond int's range must not be converted:
    // -3.5 gives 0 and 90.7 gives 90.
    constexpr double MOST = 1e9;
    return int(std::clamp(span.TotalMinutes(), 0.0, MOST));
}

DishSpaceData::DishSpaceData(const FieldCookingInfo& info)
    : SpaceDataBase(info.FieldID(), info.is_open, info.recipe_id) {
    // Without a recipe the end date is not read.
    if (info.recipe_id != 0) {
        UpdateLimitLostDish(WholeMinutes(info.EndDate() - DateUtils::GetCurrentTime()));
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
