#include "server/ServerSwitching.h"

#include "content/AssetBundleManager.h"
#include "model/player/UserPrefs.h"
#include "server/ApiManager.h"
#include "server/AttributionEventSender.h"
#include "server/endpoints/ServiceEndpoints.h"
#include "ui/BaseUIManager.h"

namespace Ovlo::ServerSwitching {

namespace {

/// An answer is noticed once a frame, so waiting for one is worth more frames.
constexpr int WAITING_FRAME_RATE = 60;
constexpr int NORMAL_FRAME_RATE = 30;

void ShowWaiting(bool isWaiting) {
    Application::SetTargetFrameRate(isWaiting ? WAITING_FRAME_RATE : NORMAL_FRAME_RATE);
    if (const auto windows = BaseUIManager::Instance()) {
        windows->ShowLoadingIcon(isWaiting);
    }
}

void MoveToReviewServer() {
    ApiManagerCache::StoreAPIManagerCreating();
    SetBarrier();
    AssetBundleManager::Instance()->m_Setting.SetJudge(true);
}

}  // namespace

void Switch(NoParameterDel onSuccess) {
    if (!UserPrefs::LoadOrCache()) {
        return;
    }
    AttributionEventSender::Instance()->Login();
    ApiManagerCache::Create();
    SetBarrier();

    const auto pack = std::make_shared<ApiServerSwitch>();
    pack->SetResponseCallBack([onSuccess](const auto& answer) {
        if (!answer.system_check_app_public) {
            MoveToReviewServer();
        }
        onSuccess();
    });
    ApiManagerCache::Instance()->Request(pack);
}

void SetBarrier() {
    const std::shared_ptr<IApiManager> manager = ApiManagerCache::Instance();
    manager->beginCallBack = [] { ShowWaiting(true); };
    manager->endCallBack = [] { ShowWaiting(false); };
}

}  // namespace Ovlo::ServerSwitching
