#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "foundation/BaseData.h"

namespace Ovlo {

/// One of the things that a login bonus gives.
struct BonusItemData {
    int number = 0;
    int obj_kind = 0;
    int obj_id = 0;
    int obj_value = 0;

    OVLO_DESCRIBE(BonusItemData, (), number, obj_kind, obj_id, obj_value)
};

/// A bonus that the login has granted, and how to present it: by a character or by a banner.
struct LoginBonusInfo {
    enum class EffectType { None, AnimatedChara, Popup };

    int id = 0;
    int bonus_id = 0;
    int chara_id = 0;
    int effect_type = 0;
    std::string effect_image;
    std::string serif;
    std::vector<BonusItemData> bonus_object_list;

    EffectType Effect_type() const { return EffectType(effect_type); }

    OVLO_DESCRIBE(LoginBonusInfo, (), id, bonus_id, chara_id, effect_type, effect_image, serif,
                  bonus_object_list)
};

/// The bonuses of the last field login.
struct LoginBonusData : BaseData {
    explicit LoginBonusData(std::vector<LoginBonusInfo> list = {})
        : LoginBonusInfoList(std::move(list)) {}

    std::vector<LoginBonusInfo> LoginBonusInfoList;
};

}  // namespace Ovlo
