#include "server/AttributionEventSender.h"

#include "engine/device/DeviceServices.h"
#include "model/Deployment.h"

namespace Ovlo {

void AttributionEventSender::Initialize() {
    PersistentSingleton::Initialize();
    SDKInit();
}

void AttributionEventSender::SDKInit() {
    const std::string devKey = Deployment::Current().Setting("attribution_key");
    DeviceServices::Get().StartAttribution(devKey, ID());
}

void AttributionEventSender::Login() {
    DeviceServices::Get().SendAttributionEvent("login");
}

}  // namespace Ovlo
