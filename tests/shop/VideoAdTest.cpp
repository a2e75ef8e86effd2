/*
 * Plays rewarded videos through a receiver and checks that input and music, both switched off for
 * the video, come back however it ends. Endings are either dictated to the headless video or come
 * from a film that runs in the scene. The listeners append a word for each result to one string,
 * so a missing, doubled or misplaced call shows up.
 */
#include "shop/ads/VideoAd.h"

#include "engine/audio/AudioMixer.h"
#include "engine/video/PlaceholderVideo.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

using Ending = HeadlessVideo::Ending;

class VideoAdTest : public WindowTest {
protected:
    VideoAdTest() { VideoAdIDDataObject::LoadAndStore(); }

    // Each word ends in a space so that results in a row stay readable. A closed video and a
    // failed load have separate listeners.
    Ref<IVideoAdReceiver> Receiver() {
        const auto receiver = VideoAdInitializer::PostVideoInitializer()->Create(*windows);
        receiver->onCloseListener = [this](bool isWatched) {
            heard += isWatched ? "watched " : "skipped ";
        };
        receiver->onLoadfailedListener = [this](const IVideoAdFailureDodge& failure) {
            heard += failure.IsDodge() ? "dodged " : "failed ";
        };
        return receiver;
    }

    bool IsBlocked() const {
        return windows->Owner().FindDescendant("ForbidGraphicAllUIInput")->ActiveSelf();
    }
    static bool IsSilent() { return AudioMixer::Get().Gain("Music") == 0; }

    std::string heard;
};

TEST_F(VideoAdTest, EveryEndingGivesBackInputAndSound) {
    using Error = RewardedVideo::Error;
    // A video that loads but fails to show, or expires, counts as closed unwatched, not as a
    // failed load. The last row repeats the first to prove that one receiver still works after all
    // the failures.
    const std::tuple<Ending, Error, const char*> cases[] = {
        {Ending::Watched, {}, "watched "},
        {Ending::Skipped, {}, "skipped "},
        {Ending::LoadFailure, Error::NeedsConnection, "failed "},
        {Ending::LoadFailure, Error::NoAdNetwork, "dodged "},
        {Ending::ShowFailure, {}, "skipped "},
        {Ending::Expired, {}, "skipped "},
        {Ending::Watched, {}, "watched "}};
    const Ref<IVideoAdReceiver> receiver = Receiver();
    for (const auto& [ending, error, expected] : cases) {
        // The ending applies to the next video, so it is set before the call.
        HeadlessVideo::Get().EndNextWith(ending, error);
        receiver->LoadAndShow();
        // No frame has run yet: input must be blocked within the call, or a second tap could get
        // in.
        EXPECT_TRUE(IsBlocked());
        Step(3);
        EXPECT_EQ(std::exchange(heard, {}), expected);
        EXPECT_FALSE(IsBlocked() || IsSilent());
    }
}

TEST_F(VideoAdTest, TheFilmCountsOnlyWhenWatchedToItsEnd) {
    const Ref<IVideoAdReceiver> earlier = Receiver();
    const Ref<IVideoAdReceiver> receiver = Receiver();
    // Removing an unused receiver must not disturb the one that remains.
    earlier->Remove();
    Step();
    receiver->LoadAndShow();
    RunFor(2);
    EXPECT_TRUE(IsBlocked() && IsSilent());
    Tap(*World::Get().ActiveScene().FindDescendant("closeButton"));
    Step(2);
    receiver->LoadAndShow();
    // Eight seconds without a tap let the film reach its end, which makes this second showing
    // count as watched.
    RunFor(8);
    EXPECT_EQ(heard, "skipped watched ");
    EXPECT_FALSE(IsBlocked() || IsSilent() || RewardedVideo::Get().IsShowing());
}

TEST_F(VideoAdTest, AReceiverThatGoesInMidVideoLeavesNothingSwitchedOff) {
    const Ref<IVideoAdReceiver> receiver = Receiver();
    receiver->LoadAndShow();
    RunFor(1);
    receiver->Remove();
    // The film's full length passes after the removal, and no listener may be called for a
    // receiver that is gone.
    RunFor(8);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(IsBlocked() || IsSilent());
}

}  // namespace
}  // namespace Ovlo
