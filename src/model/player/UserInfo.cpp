/*
 * Reads the player's record out of the stored data, passing null through.
 */
#include "model/player/UserInfo.h"

#include "foundation/DataStore.h"

namespace Ovlo {

std::shared_ptr<UserInfo> StoredUserInfo() {
    const auto data = Stored<UserInfoData>();
    return data ? data->m_UserInfo : nullptr;
}

}  // namespace Ovlo
