#include "server/RequestHeaders.h"

#include "engine/crypto/Crypto.h"
#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "model/Deployment.h"
#include "server/CryptographicProtection.h"
#include "server/Envelope.h"

namespace Ovlo {

std::string AppIdHeaderParam::HeaderValue() const {
    return CryptographicProtection::EncryptAppId();
}

std::string AppTokenHeaderParam::HeaderValue() const {
    return std::to_string(DateUtils::UnixTimeToMicro());
}

std::string AppDayToDayHeaderParam::HeaderValue() const {
    return std::to_string(StoredOrNew<ApiServiceData>()->previousUnixTime);
}

IAuthorizationHeaderParam::IAuthorizationHeaderParam(std::string user, std::string pass)
    : IRequestHeaderParam("Authorization"), user(std::move(user)), pass(std::move(pass)) {
    cacheHeaderValue = HeaderValue();
}

std::string IAuthorizationHeaderParam::HeaderValue() const {
    return "Basic " + Crypto::ToBase64(user + ":" + pass);
}

AuthorizationHeaderParam::AuthorizationHeaderParam()
    : IAuthorizationHeaderParam(Deployment::Current().Setting("basic_user"),
                                Deployment::Current().Setting("basic_password")) {}

}  // namespace Ovlo
