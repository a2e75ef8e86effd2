#pragma once

#include "engine/video/RewardedVideo.h"
#include "shop/ads/VideoAd.h"

// The videos as the device's video service plays them.

namespace Ovlo {

/// Only a missing connection is worth telling the player of; any other failure passes quietly.
class NetworkVideoAdFailureDodge final : public IVideoAdFailureDodge {
public:
    explicit NetworkVideoAdFailureDodge(RewardedVideo::Error error) : error(error) {}

    bool IsDodge() const override { return error != RewardedVideo::Error::NeedsConnection; }

private:
    RewardedVideo::Error error;
};

/// Sets up the device's video service for a placement, and makes receivers that bar input while
/// they wait and play.
class NetworkVideoAdInitializer final : public IVideoAdInitializer {
public:
    explicit NetworkVideoAdInitializer(const VideoAdIDData::ID* id) { Initialize(id); }

    void Initialize(const VideoAdIDData::ID* id) override;
    Ref<IVideoAdReceiver> Create(Component& component) override;
};

/// Listens to the device's video service for one window. A video that has expired is loaded
/// again before it is shown.
class NetworkVideoAdReceiver final : public IVideoAdReceiver, public RewardedVideo::Listener {
public:
    void AddReceiver() override { RewardedVideo::Get().listener = this; }
    void RemoveReciver() override;
    void LoadAndShow() override;

    void OnAdReceived() override;
    void OnAdFailedToLoad(RewardedVideo::Error error) override;
    void OnAdFailedToShow(RewardedVideo::Error) override { CloseInner(); }
    void OnAdCompleted() override { isSuccess = true; }
    void OnAdClosed() override { CloseInner(); }
    void OnAdExpired() override;

protected:
    void OnDestroyed() override;

private:
    void ShowInner();
    void CloseInner();
    void GiveBackInputAndSound();

    bool isEnableAdCacheLifetime = true;
    bool isAwaited = false;
    bool isMuting = false;
};

}  // namespace Ovlo
