#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/BaseData.h"
#include "model/player/Item.h"

namespace Ovlo {

/// The player as the server knows them.
struct UserInfo {
    enum class NameType { Normal, Facebook, Twitter };
    static constexpr int LAST_TUTORIAL_STEP = 5;

    int user_id = 0;
    /// The id that the player sees.
    std::string crypted_user_id;
    std::string name;
    int name_type = 0;
    int coin = 0;
    /// Paid and free gold.
    int credit = 0;
    int free_credit = 0;
    std::string login_date;
    std::string birthday;
    bool is_transfer_set = false;
    int step = 0;

    NameType nameType() const { return NameType(name_type); }
    bool IsTutorialEnd() const { return step > LAST_TUTORIAL_STEP; }
    void TransferDo() { is_transfer_set = true; }

    OVLO_DESCRIBE(UserInfo, (), user_id, crypted_user_id, name, name_type, coin, credit,
                  free_credit, login_date, birthday, is_transfer_set, step)
};

/// The stored user record with the holdings beside it. `ItemManager` makes and fills it.
struct UserInfoData : BaseData {
    /// Null until the field has logged in.
    std::shared_ptr<UserInfo> m_UserInfo;
    std::map<ObjKind, std::shared_ptr<ItemList>> m_UserItemData;
};

/// Null until the field has logged in.
std::shared_ptr<UserInfo> StoredUserInfo();

}  // namespace Ovlo
