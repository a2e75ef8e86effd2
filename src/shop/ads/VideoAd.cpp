/*
 * Ties each receiver to the initializer it was given, and picks placements by tag. Initialize
 * attaches a receiver and OnDestroyed detaches it, both through SetReceiver, so an initializer has
 * at most one attached. For the rice ball the listeners are set here as well, turning the video's
 * outcome into a single yes or no.
 */
#include "shop/ads/VideoAd.h"

#include <utility>

#include "foundation/DataStore.h"
#include "shop/ShopScreen.h"
#include "shop/ads/NetworkVideoAd.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

void IVideoAdInitializer::SetReceiver(IVideoAdReceiver* receiver) {
    // The previous receiver is detached before the new one attaches. Null only detaches.
    if (IVideoAdReceiver* previous = std::exchange(ins, receiver)) {
        previous->RemoveReciver();
    }
    if (receiver) {
        receiver->AddReceiver();
    }
}

void IVideoAdReceiver::Initialize(std::shared_ptr<IVideoAdInitializer> videoAd,
                                  ParameterDel<bool> onInputBarrier) {
    isSuccess = false;
    initializer = std::move(videoAd);
    if (initializer) {
        initializer->SetReceiver(this);
    }
    onInputBarrierListener = std::move(onInputBarrier);
    // Starts with the barrier lifted, whatever state input was left in.
    onInputBarrierListener(false);
}

void IVideoAdReceiver::OnDestroyed() {
    // The local pointer keeps the initializer alive through the call, even if this receiver was
    // its last owner. Through SetReceiver it calls back into RemoveReciver, and with the member
    // already empty a second pass would do nothing.
    if (const auto last = std::exchange(initializer, nullptr)) {
        last->SetReceiver(nullptr);
    }
    onInputBarrierListener(false);
}

namespace VideoAdInitializer {

std::shared_ptr<IVideoAdInitializer> Initialize(std::string_view tagName) {
    const auto placements = Stored<VideoAdIDData>();
    return std::make_shared<NetworkVideoAdInitializer>(placements ? placements->FindTabId(tagName)
                                                                  : nullptr);
}

std::shared_ptr<IVideoAdInitializer> ShopVideoInitializer() {
    return Initialize("shop");
}

std::shared_ptr<IVideoAdInitializer> PostVideoInitializer() {
    return Initialize("post");
}

std::shared_ptr<IVideoAdInitializer> CharaVideoInitializer() {
    return Initialize("chara");
}

std::shared_ptr<IVideoAdInitializer> RiceBallVideoInitializer() {
    return Initialize("rice");
}

Ref<IVideoAdReceiver> RiceBallVideoAdReceiver(ParameterDel<bool> successListener) {
    const Ref<ShopScreen> host = ShopScreen::FindOpen();
    if (!host) {
        return {};
    }
    const Ref<IVideoAdReceiver> receiver = RiceBallVideoInitializer()->Create(*host);
    // The receiver serves one video and is removed whatever the outcome. A video closed before its
    // end does not reach successListener.
    receiver->onCloseListener = [receiver, successListener](bool isWatched) {
        receiver->Remove();
        if (isWatched) {
            successListener(true);
        }
    };
    // Replaces the listener that Create set, which would show the error for every failure. Here a
    // failure that may pass quietly reports false, so the caller can go on without a video; a
    // missing connection shows the error and reports nothing.
    receiver->onLoadfailedListener = [receiver,
                                      successListener](const IVideoAdFailureDodge& dodge) {
        receiver->Remove();
        dodge.IsDodge() ? successListener(false) : ShowLoadError();
    };
    return receiver;
}

void ShowLoadError() {
    FlexibleTextUtil::Text("エラー", "動画の読み込みに失敗しました", ButtonType::NO);
}

}  // namespace VideoAdInitializer

}  // namespace Ovlo
