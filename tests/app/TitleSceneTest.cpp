#include "app/push/LocalPushManager.h"
#include "app/title/TitleMainWindow.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "foundation/SceneControl.h"
#include "model/player/UserPrefs.h"
#include "sound/SoundManager.h"
#include "support/PlayTest.h"

namespace Ovlo {
namespace {

using AssetBundlePathHandler::BGM_BUNDLE_MAP;
using TitleScene = PlayTest;

std::string IdLabel() {
    const Ref<TitleMainWindow> title = World::Get().FindFirst<TitleMainWindow>();
    return title->Owner().FindDescendant("textCryptId")->GetComponent<Label>()->ShownText();
}

bool IsJinglePlaying() {
    const Ref<GameObject> channel =
        SoundManager::Instance()->Owner().FindDescendant("jingleChannel");
    return channel->GetComponent<AudioSource>()->IsPlaying();
}

TEST_F(TitleScene, ABackToTheTitleLeavesNothingOfTheFieldPlayingOpenOrPending) {
    EnterField("player settled");
    SoundManager::Instance()->PlayJingle(Jingle::JINGLE_001, 1, true);
    LocalPushManager::Instance()->OnSuspend(LocalPushManager::PushType::LocalPushLostDish, {},
                                            {{LocalPushLostDish::DELAY, 600}});
    Play("run 0.5\nscheduled 1");
    ASSERT_TRUE(IsJinglePlaying());
    ASSERT_TRUE(AssetBundleManager::Instance()->IsBundleLoaded(BGM_BUNDLE_MAP));
    ASSERT_TRUE(QivaAudioResourcesLoader::Instance()->RreLoadAssetAudioClip(BGM_BUNDLE_MAP));

    SceneControl::Instance()->BackToTitle();
    Play("scene Title\nwait TitleMainWindow/BtnTap\nscheduled 0");
    EXPECT_FALSE(IsJinglePlaying());
    EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded(BGM_BUNDLE_MAP));
    EXPECT_FALSE(QivaAudioResourcesLoader::Instance()->RreLoadAssetAudioClip(BGM_BUNDLE_MAP));
}

TEST_F(TitleScene, ShowsThePlayersIdOnceItIsKnown) {
    Play("wait \"ver1.0.0\"");
    EXPECT_EQ(IdLabel(), "ユーザーID:");
    Play("tap TitleMainWindow/BtnTap\ntap \"同意する\"\nsent service/status/check");
    const std::string id = UserPrefs::Instance()->CryptId().Get();
    ASSERT_NE(id, "");
    EXPECT_EQ(IdLabel(), "ユーザーID:" + id);

    Play("scene Field\nrestart\nwait \"ver1.0.0\"");
    EXPECT_EQ(IdLabel(), "ユーザーID:" + id);
}

}  // namespace
}  // namespace Ovlo
