#include "server/endpoints/UserEndpoints.h"

#include "foundation/DataStore.h"
#include "model/field/FieldData.h"
#include "model/master/ErrorMasterEnum.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/ApiMessage.h"

namespace Ovlo {

namespace {

void OnRegisterRefused(int code, const std::string& title, const std::string& message,
                       IApiManager& mng) {
    if (code != int(ErrorMasterEnum::ERROR_INIT_ALREADY)) {
        return ApiMessage::BasicErrorHandring(code, title, message, mng);
    }
    UserPrefs::DeleteAll();
    ApiMessage::ErrorCancelHandring(code, title, message, &ApiMessage::TitleBackCall);
}

/// A login replaces only the kinds of things that the player has, so the rest would linger.
void ForgetFormerPlayer() {
    ItemManager::Instance()->Release();
    Store<UserInfoData>(nullptr);
    Store<FieldData>(nullptr);
}

}  // namespace

ApiUserRegister::ApiUserRegister(std::string name) : ApiPack({{}, std::move(name)}) {
    SetErrorControllableCallBack(
        [this](int code, const std::string& title, const std::string& message, IApiManager& mng) {
            const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance();
            if (code != int(ErrorMasterEnum::ERROR_INIT_ALREADY) || !player ||
                !player->HasAskedForAccount()) {
                return OnRegisterRefused(code, title, message, mng);
            }
            // This device asked for an account before, and the server gave it one, but the device
            // never kept it: the answer was lost, or the game ended before the phone had room. The
            // server's next user record tells its id.
            ResponseData answer;
            answer.user_create = true;
            responseCallBack(answer);
        });
}

void ApiUserRegister::APIDataCache(const ResponseData& response) {
    Store(std::make_shared<UserGetUserInfo>(response.user_get_info));
}

void ApiTransferDo::APIDataCache(const ResponseData& response) {
    const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance();
    if (!response.transfer_run || !player) {
        return;
    }
    ForgetFormerPlayer();
    player->CreateUser(requestParam.value().crypted_user_id);
    if (response.user_get_info->IsTutorialEnd()) {
        player->FinishTutorial();
    }
}

}  // namespace Ovlo
