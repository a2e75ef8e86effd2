#pragma once

#include "server/ApiPack.h"

namespace Ovlo {

struct ApiServerSwitchResponse : ApiResponseParam {
    /// False while this version is under store review.
    bool system_check_app_public = false;

    OVLO_DESCRIBE(ApiServerSwitchResponse, (), system_check_app_public)
};

/// Asks whether this version of the game has been released.
class ApiServerSwitch : public ApiPack<ApiRequestParam, ApiServerSwitchResponse> {
public:
    std::string GetAPIURL() const override { return "app/public/check"; }
};

/// Asks whether the service is open. Changed terms and new content pass its gates, since the title
/// deals with both; all there is to know is in the envelope.
class ApiServiceStatusCheck : public ApiPack<ApiRequestParam, ApiResponseParam> {
public:
    std::string GetAPIURL() const override { return "service/status/check"; }

protected:
    bool OnServicSuccess(const ApiConstancyResponseData& constancyData) override {
        return IsServiceOpen(constancyData);
    }
    bool Deliver(const std::string&, const IJsonDeserializer&) override {
        responseCallBack({});
        return true;
    }
};

struct ApiServiceTermsUpdateResponse : ApiResponseParam {
    bool user_update_service_terms = false;

    OVLO_DESCRIBE(ApiServiceTermsUpdateResponse, (), user_update_service_terms)
};

/// Records that the player accepts the current terms.
class ApiServiceTermsUpdate : public ApiPack<ApiRequestParam, ApiServiceTermsUpdateResponse> {
public:
    std::string GetAPIURL() const override { return "service/terms/update"; }
};

}  // namespace Ovlo
