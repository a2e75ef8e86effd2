#pragma once

#include "engine/scene/Component.h"
#include "server/ApiPack.h"

// Two endpoints that bring their own answers, to try the API client without a service.

namespace Ovlo {

struct TitleRequestData : ApiRequestParam {
    using DumyApiRequestData = ApiRequestParam;

    DumyApiRequestData title_init;

    OVLO_DESCRIBE(TitleRequestData, (), title_init)
};

struct HOge : ApiResponseParam {
    int hoge = 0;

    OVLO_DESCRIBE(HOge, (), hoge)
};

struct PetResponseData : ApiResponseParam {
    std::string image_path_root;
    int max_main_stage_id = 0;
    HOge hoge;

    OVLO_DESCRIBE(PetResponseData, (), image_path_root, max_main_stage_id, hoge)
};

/// Answers with the canned `title_init` of `Debug/SampleAnswers`, whatever the server says.
class ApiTitleInit : public ApiPack<TitleRequestData, PetResponseData> {
public:
    std::string GetAPIURL() const override { return "title_init"; }
    void Parse(const std::string& text, IApiManager& mng) override;
};

struct user_getUserInfo {
    int user_id = 0;
    std::string name;
    int name_type = 0;
    int max_character = 0;
    int max_friend = 0;
    int heart = 0;
    std::string heart_date;

    OVLO_DESCRIBE(user_getUserInfo, (), user_id, name, name_type, max_character, max_friend, heart,
                  heart_date)
};

struct UserCreate : ApiResponseParam {
    bool user_create = false;
    Ovlo::user_getUserInfo user_getUserInfo;

    OVLO_DESCRIBE(UserCreate, (), user_create, user_getUserInfo)
};

/// The same, for `user_create`.
class ApiUserCreate : public ApiPack<TitleRequestData, UserCreate> {
public:
    std::string GetAPIURL() const override { return "user_create"; }
    void Parse(const std::string& text, IApiManager& mng) override;
};

/// Sends the first of them at the press of a button. From its first frame on, no request shows the
/// loading icon or bars input.
class ConnectionSample : public Component {
public:
    void OnClick();

protected:
    void OnStarted() override;

    OVLO_DESCRIBE(ConnectionSample, (Component), OnClick)
};

}  // namespace Ovlo
