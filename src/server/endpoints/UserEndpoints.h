#pragma once

#include "model/player/UserInfo.h"
#include "server/ApiPack.h"

namespace Ovlo {

/// A player who has just been registered.
struct UserGetUserInfo : BaseData {
    int user_id = 0;
    std::string crypted_user_id;
    std::string name;
    int name_type = 0;
    int coin = 0;
    int credit = 0;
    int free_credit = 0;
    std::string login_date;

    OVLO_DESCRIBE(UserGetUserInfo, (), user_id, crypted_user_id, name, name_type, coin, credit,
                  free_credit, login_date)
};

struct ApiUserRegisterRequestData : ApiRequestParam {
    std::string name;

    OVLO_DESCRIBE(ApiUserRegisterRequestData, (), name)
};

struct ApiUserRegisterResponseData : ApiResponseParam {
    bool user_create = false;
    UserGetUserInfo user_get_info;

    OVLO_DESCRIBE(ApiUserRegisterResponseData, (), user_create, user_get_info)
};

/// Makes a new player for this device. When the server already has one, it is this device's own if
/// the device asked for an account before (`UserPrefsData::HasAskedForAccount`), and the caller
/// hears of it as of a registration whose user id is yet unknown. Otherwise the device forgets its
/// id, so that the next start registers afresh.
class ApiUserRegister : public ApiPack<ApiUserRegisterRequestData, ApiUserRegisterResponseData> {
public:
    explicit ApiUserRegister(std::string name);

    std::string GetAPIURL() const override { return "user/register"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiNameUpdateRequest : ApiRequestParam {
    std::string name;

    OVLO_DESCRIBE(ApiNameUpdateRequest, (), name)
};

/// Renames the player.
class ApiNameUpdate : public ApiPack<ApiNameUpdateRequest, ApiResponseParam> {
public:
    explicit ApiNameUpdate(std::string name) : ApiPack({{}, std::move(name)}) {}

    std::string GetAPIURL() const override { return "user/name/update"; }
};

struct ApiBirthdayUpdateRequest : ApiRequestParam {
    int month = 0;
    int day = 0;

    OVLO_DESCRIBE(ApiBirthdayUpdateRequest, (), month, day)
};

struct ApiBirthdayUpdateResponse : ApiResponseParam {
    std::string user_update_birthday;

    OVLO_DESCRIBE(ApiBirthdayUpdateResponse, (), user_update_birthday)
};

/// Sets the birthday; 0 and 0 keep it a secret.
class ApiBirthdayUpdate : public ApiPack<ApiBirthdayUpdateRequest, ApiBirthdayUpdateResponse> {
public:
    explicit ApiBirthdayUpdate(int month = 0, int day = 0) : ApiPack({{}, month, day}) {}

    std::string GetAPIURL() const override { return "user/birthday/update"; }
};

struct TransferRegisterAdd {
    bool result = false;
    std::string message;

    OVLO_DESCRIBE(TransferRegisterAdd, (), result, message)
};

struct ApiTransferRegisterRequest : ApiRequestParam {
    std::string code;

    OVLO_DESCRIBE(ApiTransferRegisterRequest, (), code)
};

struct ApiTransferRegisterResponse : ApiResponseParam {
    TransferRegisterAdd transfer_register_add;

    OVLO_DESCRIBE(ApiTransferRegisterResponse, (), transfer_register_add)
};

/// Sets the password with which another device can take the account over.
class ApiTransferRegister
    : public ApiPack<ApiTransferRegisterRequest, ApiTransferRegisterResponse> {
public:
    explicit ApiTransferRegister(std::string pass) : ApiPack({{}, std::move(pass)}) {}

    std::string GetAPIURL() const override { return "transfer/register"; }
};

struct ApiTransferDoRequest : ApiRequestParam {
    std::string crypted_user_id;
    std::string code;

    OVLO_DESCRIBE(ApiTransferDoRequest, (), crypted_user_id, code)
};

struct ApiTransferDoResponse : ApiResponseParam {
    bool transfer_run = false;
    std::shared_ptr<UserInfo> user_get_info = std::make_shared<UserInfo>();

    OVLO_DESCRIBE(ApiTransferDoResponse, (), transfer_run, user_get_info)
};

/// Takes an account over to this device. The local record is changed before the callback, which
/// must see that it reached the disk (`UserPrefsData::IsStored`).
class ApiTransferDo : public ApiPack<ApiTransferDoRequest, ApiTransferDoResponse> {
public:
    ApiTransferDo(std::string crypted_user_id, std::string password)
        : ApiPack({{}, std::move(crypted_user_id), std::move(password)}) {}

    std::string GetAPIURL() const override { return "transfer"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiGuideUpdateRequest : ApiRequestParam {
    int guide_id = 0;

    OVLO_DESCRIBE(ApiGuideUpdateRequest, (), guide_id)
};

struct ApiGuideUpdateResponse : ApiResponseParam {
    bool guide_update = false;

    OVLO_DESCRIBE(ApiGuideUpdateResponse, (), guide_update)
};

/// Records that a picture guide has been seen.
class ApiGuideUpdate : public ApiPack<ApiGuideUpdateRequest, ApiGuideUpdateResponse> {
public:
    explicit ApiGuideUpdate(int id) : ApiPack({{}, id}) {}

    std::string GetAPIURL() const override { return "guide/update"; }
};

}  // namespace Ovlo
