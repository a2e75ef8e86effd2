#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseData.h"
#include "foundation/DateTime.h"
#include "model/shop/ShopRecords.h"

namespace Ovlo {

enum class FieldType { None, Indoor, Outdoor };
OVLO_DESCRIBE_ENUM(FieldType, None, Indoor, Outdoor)

/// What a tap on a visitor leads to. `Normal` is a visitor with nothing to give just now.
enum class CharaState { None, Message, GetCoin, Question, Normal };
OVLO_DESCRIBE_ENUM(CharaState, None, Message, GetCoin, Question, Normal)

/// One goods slot, with its goods and its visitor.
struct FieldAreaInfo {
    /// A visitor's id is its character's id times this, plus its outfit.
    static constexpr int CHARA_MST_ID_DIGIT = 1000;

    int field_id = 0;
    /// From 1, counted over both fields, indoors first.
    int area_id = 0;
    /// These two are 0 for none.
    int goods_id = 0;
    int chara_id = 0;
    int touch_count = 0;
    /// Empty until the visitor has been tapped.
    std::string touch_date;
    int next_touch_action = 0;
    int next_touch_question_id = 0;
    int next_touch_obj_kind = 0;
    int next_touch_obj_id = 0;
    int next_touch_obj_value = 0;
    bool is_open = false;

    FieldType FieldID() const { return FieldType(field_id); }
    int CharaMstID() const { return chara_id / CHARA_MST_ID_DIGIT; }
    int CharaInfoKey() const { return chara_id % CHARA_MST_ID_DIGIT; }
    CharaState NextState() const { return CharaState(chara_id != 0 ? next_touch_action : 0); }
    Item Next_touch_bonus() const {
        return {next_touch_obj_kind, next_touch_obj_id, next_touch_obj_value};
    }
    bool IsGoodsPlacement() const { return goods_id != 0; }

    OVLO_DESCRIBE(FieldAreaInfo, (), field_id, area_id, goods_id, chara_id, touch_count, touch_date,
                  next_touch_action, next_touch_question_id, next_touch_obj_kind, next_touch_obj_id,
                  next_touch_obj_value, is_open)
};

/// One dish space, with its dish.
struct FieldCookingInfo {
    int field_id = 0;
    /// 0 for none.
    int recipe_id = 0;
    int lottery_count = 0;
    std::string set_date;
    std::string end_date;
    bool is_open = false;

    FieldType FieldID() const { return FieldType(field_id); }
    /// Long past when there is no dish.
    DateTime EndDate() const;

    OVLO_DESCRIBE(FieldCookingInfo, (), field_id, recipe_id, lottery_count, set_date, end_date,
                  is_open)
};

/// A visitor's state after a tap.
struct InteractiveData {
    std::string touch_date;
    int touch_count = 0;
    int next_touch_action = 0;
    int next_touch_question_id = 0;
    int next_touch_obj_id = 0;
    int next_touch_obj_kind = 0;
    int next_touch_obj_value = 0;

    OVLO_DESCRIBE(InteractiveData, (), touch_date, touch_count, next_touch_action,
                  next_touch_question_id, next_touch_obj_id, next_touch_obj_kind,
                  next_touch_obj_value)
};

using AreaList = std::vector<std::shared_ptr<FieldAreaInfo>>;
using CookingList = std::vector<std::shared_ptr<FieldCookingInfo>>;

/// The state of both fields. Each answer that carries one replaces the stored record, so whoever
/// needs the latest reads the data store again.
struct FieldData : BaseData {
    FieldData() = default;
    FieldData(AreaList areas, CookingList cookings, bool isAds, bool isNews)
        : FieldNewsPopup(isNews),
          FieldAdsInfo(isAds),
          AreaData(std::move(areas)),
          CookingData(std::move(cookings)) {}

    /// The news page opens after the login.
    bool FieldNewsPopup = false;
    /// Visitors' messages offer a video.
    bool FieldAdsInfo = false;
    AreaList AreaData;
    CookingList CookingData;
};

/// The shop lines that sell goods slots: a line's `obj_id` is its slot's `area_id`.
struct AreaShopData : BaseData {
    explicit AreaShopData(ShopLines lines = {}) : AreaInfo(std::move(lines)) {}

    ShopLines AreaInfo;
};

}  // namespace Ovlo
