#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"
#include "shop/ads/VideoAdIDData.h"

// How a feature plays a rewarded video:
//
//     receiver = VideoAdInitializer::PostVideoInitializer()->Create(*this);
//     receiver->onCloseListener = [this](bool isWatched) { ... };
//     receiver->LoadAndShow();

namespace Ovlo {

class IVideoAdReceiver;

/// Why a video did not load.
class IVideoAdFailureDodge {
public:
    virtual ~IVideoAdFailureDodge() = default;

    /// Whether the failure may pass without the player being told.
    virtual bool IsDodge() const { return false; }
};

/// The video service, set up for one placement. Its receivers keep it alive.
class IVideoAdInitializer : public std::enable_shared_from_this<IVideoAdInitializer> {
public:
    virtual ~IVideoAdInitializer() = default;

    /// Without a placement nothing is set up.
    virtual void Initialize(const VideoAdIDData::ID* id) = 0;
    /// Adds a receiver to the component's object.
    virtual Ref<IVideoAdReceiver> Create(Component& component) = 0;

    /// Detaches the previous receiver from the service, and attaches this one.
    void SetReceiver(IVideoAdReceiver* receiver);

private:
    IVideoAdReceiver* ins = nullptr;
};

/// Plays videos for a window. From `LoadAndShow` until the video closes or fails, the player's
/// input is blocked, and while it plays the game is silent. `Remove` destroys it.
class IVideoAdReceiver : public Component {
public:
    /// Learns whether the video was watched to its end.
    ParameterDel<bool> onCloseListener;
    /// At first, `VideoAdInitializer::ShowLoadError`.
    ParameterDel<const IVideoAdFailureDodge&> onLoadfailedListener;

    void Initialize(std::shared_ptr<IVideoAdInitializer> videoAd,
                    ParameterDel<bool> onInputBarrier);

    virtual void AddReceiver() = 0;
    virtual void RemoveReciver() = 0;
    virtual void LoadAndShow() = 0;

protected:
    void OnDestroyed() override;

    ParameterDel<bool> onInputBarrierListener;
    bool isSuccess = false;

private:
    std::shared_ptr<IVideoAdInitializer> initializer;
};

namespace VideoAdInitializer {

/// Always a new one, also for a tag that has no placement.
std::shared_ptr<IVideoAdInitializer> Initialize(std::string_view tagName);
std::shared_ptr<IVideoAdInitializer> ShopVideoInitializer();
std::shared_ptr<IVideoAdInitializer> PostVideoInitializer();
std::shared_ptr<IVideoAdInitializer> CharaVideoInitializer();
std::shared_ptr<IVideoAdInitializer> RiceBallVideoInitializer();

/// A receiver for one video, on the open shop or inventory; empty when neither is open. The
/// listener hears true after a watched video, and false after a failure that is not the player's to
/// mend.
Ref<IVideoAdReceiver> RiceBallVideoAdReceiver(ParameterDel<bool> successListener);

/// Tells the player that a video could not be loaded.
void ShowLoadError();

}  // namespace VideoAdInitializer

}  // namespace Ovlo
