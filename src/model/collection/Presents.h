#pragma once

#include <string>
#include <vector>

#include "foundation/BaseData.h"
#include "model/player/Item.h"

namespace Ovlo {
inline namespace ApiData {

/// Who sent a present: the service or a character.
enum class PresentFromIconKind { Operation = 1, Chara };
enum class OperationFromIconKind { operation_info = 1, video_ad };

/// A present as the server describes it, in the post box or in its history.
struct PresentBaseItemData {
    int id = 0;
    std::string title;
    int from_user_id = 0;
    int user_id = 0;
    int from_icon_kind = 0;
    /// The character's id, or an `OperationFromIconKind`.
    int from_icon_id = 0;
    int obj_kind = 0;
    int obj_id = 0;
    int obj_value = 0;
    std::string to_date;
    std::string send_date;

    ApiData::PresentFromIconKind PresentFromIconKind() const {
        return ApiData::PresentFromIconKind(from_icon_kind);
    }
    ApiData::OperationFromIconKind OperationFromIconKind() const {
        return ApiData::OperationFromIconKind(from_icon_id);
    }
    bool IsTreasure() const { return obj_kind == int(ObjKind::TREASURE); }
    /// Such a present is had by watching a video.
    bool IsVideoAd() const {
        return PresentFromIconKind() == ApiData::PresentFromIconKind::Operation &&
               OperationFromIconKind() == ApiData::OperationFromIconKind::video_ad;
    }
    bool IsNoReciveTimeLimit() const { return to_date.empty(); }

    OVLO_DESCRIBE(PresentBaseItemData, (), id, title, from_user_id, user_id, from_icon_kind,
                  from_icon_id, obj_kind, obj_id, obj_value, to_date, send_date)
};

/// A present that waits in the box.
struct PresentGet : PresentBaseItemData {
    int status = 0;

    OVLO_DESCRIBE(PresentGet, (PresentBaseItemData), status)
};

/// A present that has been received.
struct PresentHistory : PresentBaseItemData {
    std::string received_date;

    OVLO_DESCRIBE(PresentHistory, (PresentBaseItemData), received_date)
};

/// The present box.
struct PresentGetList : BaseData {
    std::vector<std::shared_ptr<PresentGet>> present_data;

    OVLO_DESCRIBE(PresentGetList, (), present_data)
};

/// What one receipt brought.
struct PresentReceive {
    /// With the amounts received, not the new totals.
    ItemList receive_obj;
    /// Materials that the player holds for the first time.
    std::vector<int> new_material_id;
    /// Why nothing was received.
    std::string message;

    OVLO_DESCRIBE(PresentReceive, (), receive_obj, new_material_id, message)
};

}  // namespace ApiData
}  // namespace Ovlo
