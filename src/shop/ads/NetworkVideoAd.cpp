/*
 * Plays rewarded videos through the one shared service, which reports to a single listener at a
 * time. LoadAndShow bars input, then shows a ready video or loads one that is shown on arrival.
 * Completion only sets isSuccess; the close that follows passes it on, after input and sound have
 * been given back.
 */
#include "shop/ads/NetworkVideoAd.h"

#include <utility>

#include "sound/SoundManager.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

void NetworkVideoAdInitializer::Initialize(const VideoAdIDData::ID* id) {
    if (!id) {
        return;
    }
    RewardedVideo& service = RewardedVideo::Get();
    service.SetTestMode(false);
    service.SetDebugMode(false);
    service.Initialize(id->GetPlatformId());
}

Ref<IVideoAdReceiver> NetworkVideoAdInitializer::Create(Component& component) {
    const Ref<IVideoAdReceiver> receiver = component.Owner().AddComponent<NetworkVideoAdReceiver>();
    // The manager is fetched once but tested at each call, because the barrier is also lifted
    // while the receiver is being destroyed.
    receiver->Initialize(shared_from_this(), [windows = BaseUIManager::Instance()](bool isOn) {
        if (windows) {
            windows->ForbidGraphicAllPlayerUIInput(isOn);
        }
    });
    receiver->onLoadfailedListener = [](const auto&) { VideoAdInitializer::ShowLoadError(); };
    return receiver;
}

void NetworkVideoAdReceiver::RemoveReciver() {
    // Another feature's receiver may have taken over, and still waits for its reports.
    if (RewardedVideo::Get().listener == this) {
        RewardedVideo::Get().listener = nullptr;
    }
}

void NetworkVideoAdReceiver::LoadAndShow() {
    // Attaches again, since another receiver may have become the service's listener after this one
    // was created.
    AddReceiver();
    isSuccess = false;
    isAwaited = true;
    onInputBarrierListener(true);
    // The flag turns false on expiry and true again only when a new video arrives, so IsReady
    // alone does not decide.
    if (RewardedVideo::Get().IsReady() && isEnableAdCacheLifetime) {
        return ShowInner();
    }
    RewardedVideo::Get().Load();
}

void NetworkVideoAdReceiver::OnAdReceived() {
    isEnableAdCacheLifetime = true;
    ShowInner();
}

void NetworkVideoAdReceiver::OnAdFailedToLoad(RewardedVideo::Error error) {
    // Comes before the listener, which may open a dialog that needs input or remove this receiver.
    GiveBackInputAndSound();
    onLoadfailedListener(NetworkVideoAdFailureDodge(error));
}

void NetworkVideoAdReceiver::OnAdExpired() {
    isEnableAdCacheLifetime = false;
    // Whoever waits for the video must hear that none is coming.
    if (isAwaited) {
        CloseInner();
    }
}

void NetworkVideoAdReceiver::OnDestroyed() {
    GiveBackInputAndSound();
    RemoveReciver();
    IVideoAdReceiver::OnDestroyed();
}

void NetworkVideoAdReceiver::ShowInner() {
    isMuting = true;
    SoundManager::Instance()->Mute(true);
    RewardedVideo::Get().Show();
}

void NetworkVideoAdReceiver::CloseInner() {
    GiveBackInputAndSound();
    onCloseListener(isSuccess);
}

void NetworkVideoAdReceiver::GiveBackInputAndSound() {
    isAwaited = false;
    onInputBarrierListener(false);
    // The exchange clears the flag as it reads it. A second call, such as on destruction after a
    // close, therefore does not lift a mute that this receiver did not set.
    if (std::exchange(isMuting, false) && SoundManager::IsExistNoCreate()) {
        SoundManager::Instance()->Mute(false);
    }
}

}  // namespace Ovlo
