#include "server/Envelope.h"

#include "content/AssetBundleManager.h"
#include "engine/crypto/Crypto.h"
#include "foundation/AppServerTimer.h"
#include "foundation/DateUtils.h"

namespace Ovlo {

bool ApiConstancyResponseData::OnAfterDeserialize() {
    const std::optional<std::string> json = Crypto::FromBase64(api_return);
    api_return = json.value_or("");
    return json.has_value();
}

void ApiServiceData::Refresh(const ApiConstancyResponseData& responseData, bool isDateUpdate) {
    is_app_close = responseData.is_app_close;
    AppServerTimer::Instance()->UpdateServerDate(responseData.server_date_time);
    AssetBundleManager::Instance()->IsForceUpdateAssetBundle(responseData.bundle_version);
    is_enable_bundle_version = responseData.is_enable_bundle_version;
    is_enable_service_terms = responseData.is_enable_service_terms;
    if (isDateUpdate) {
        previousUnixTime = DateUtils::UnixTimeToSec();
    }
}

}  // namespace Ovlo
