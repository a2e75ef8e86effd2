#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "model/field/FieldData.h"

namespace Ovlo {

/// A field written by hand, to try out in place of the server's.
struct FieldDebugData {
    using DebugFieldCookingInfo = FieldCookingInfo;

    struct DebugFieldAreaInfo {
        int field_id = 0;
        int area_id = 0;
        int goods_id = 0;
        int chara_id = 0;
        int touch_count = 0;
        std::string touch_date;
        std::string leave_date;
        bool is_open = false;

        OVLO_DESCRIBE(DebugFieldAreaInfo, (), field_id, area_id, goods_id, chara_id, touch_count,
                      touch_date, leave_date, is_open)
    };

    std::vector<DebugFieldCookingInfo> DebugDishData;
    std::vector<DebugFieldAreaInfo> DebugFieldData;

    // New records, each with the fields that it shares with its row.
    CookingList DishData() const { return FromValue<CookingList>(ToValue(DebugDishData)); }
    AreaList FieldAreaData() const { return FromValue<AreaList>(ToValue(DebugFieldData)); }

    OVLO_DESCRIBE(FieldDebugData, (), DebugDishData, DebugFieldData)
};

}  // namespace Ovlo
