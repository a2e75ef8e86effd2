#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Describe.h"
#include "foundation/BaseData.h"

namespace Ovlo {

enum class API_STATUS { SUCCESS, ERROR_CONTROLLABLE, ERROR_CANCEL_REQUEST, ERROR_TITLE_BACK };

/// One platform's maintenance notice.
struct MaintenanceDataIn {
    int flag = 0;
    std::string text;

    bool IsMaintenance() const { return flag > 0; }

    OVLO_DESCRIBE(MaintenanceDataIn, (), flag, text)
};

/// The notices for both platforms. The desktop game heeds the Android one.
struct MaintenancePlatforms {
    MaintenanceDataIn ios;
    MaintenanceDataIn android;

    const MaintenanceDataIn& NowPlatform() const { return android; }

    OVLO_DESCRIBE(MaintenancePlatforms, (), ios, android)
};

/// The envelope around every answer: the server's clock, the state of the service, how the request
/// went, and the endpoint's own record.
struct ApiConstancyResponseData {
    int user_id = 0;
    bool is_enable_version = false;
    bool is_enable_bundle_version = false;
    bool is_enable_service_terms = false;
    std::string bundle_version;
    int error_code = 0;
    std::string error_title;
    std::string error_message;
    /// An `API_STATUS`.
    int retry = 0;
    std::string server_date_time;
    std::string schedule_change_time;
    /// The record's JSON, which travels as Base64.
    std::string api_return;
    MaintenancePlatforms app_maintenance;
    bool is_app_close = false;

    /// Unwraps `api_return`; false when it is not Base64.
    bool OnAfterDeserialize();

    OVLO_DESCRIBE(ApiConstancyResponseData, (), user_id, is_enable_version,
                  is_enable_bundle_version, is_enable_service_terms, bundle_version, error_code,
                  error_title, error_message, retry, server_date_time, schedule_change_time,
                  api_return, app_maintenance, is_app_close)
};

/// The state of the service, as of the last envelope that could be read.
struct ApiServiceData : BaseData {
    bool is_app_close = false;
    bool is_enable_bundle_version = false;
    /// When that was, in seconds of the server clock.
    std::int64_t previousUnixTime = 0;
    bool is_enable_service_terms = false;

    /// Also sets the server clock, and tells the bundle manager which content is current.
    void Refresh(const ApiConstancyResponseData& responseData, bool isDateUpdate);
};

}  // namespace Ovlo
