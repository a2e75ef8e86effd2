/*
 * Guards both ends of an account request: IsReady checks the disk beforehand, and Keep holds back
 * the next step until the record is stored.
 */
#include "app/account/AccountStorage.h"

#include "model/player/UserPrefs.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo::AccountStorage {

namespace {
constexpr char RETRY[] = "もう一度";
}  // namespace

bool IsReady(NoParameterDel onClose) {
    const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance();
    if (!player) {
        return false;
    }
    // The id must exist before AskForAccount, so that the record carries it.
    player->GetOrCreateUUId();
    if (player->AskForAccount() && player->HasRoomForAccount()) {
        return true;
    }
    FlexibleTextUtil::TextUnstored(Files::LastWriteFault(), std::move(onClose));
    return false;
}

void Keep(NoParameterDel then) {
    const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance();
    if (!player || player->Store()) {
        return then();
    }
    // Retrying calls Keep again with the same continuation, for as long as storing fails.
    FlexibleTextUtil::TextUnstored(
        Files::LastWriteFault(), [then] { Keep(then); }, RETRY);
}

}  // namespace Ovlo::AccountStorage
