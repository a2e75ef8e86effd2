/*
 * Plays the title screen by script, on a home folder whose preference file and server database the
 * tests also read directly. The tests cover what a return to the title has to stop and unload,
 * when the player's id appears, and how a first registration behaves while the disk refuses to
 * save. Simulated disk errors are switched on and off between script steps, so the order of those
 * calls decides which save fails.
 */
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>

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

// Counts the rows in the server's own database. The result stays -1 if the file cannot be opened
// or the query gives no row, so a failed look is not mistaken for a server without players.
int PlayersOnTheServer(const std::string& home) {
    const std::string file = home + "/server/players.sqlite";
    sqlite3* database = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            database, "SELECT COUNT(*) FROM players",
            [](void* count, int, char** values, char**) {
                *static_cast<int*>(count) = std::atoi(values[0]);
                // Anything but zero would make sqlite3_exec abort the query.
                return 0;
            },
            &count, nullptr);
    }
    // Outside the condition because sqlite3_open_v2 usually gives a handle even when it fails, and
    // that one has to be closed too. Closing null does nothing.
    sqlite3_close(database);
    return count;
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
    // The jingle, the notification and the loaded music are confirmed first. Otherwise the checks
    // after the return could pass because there had been nothing to clear.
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

// The label holds its bare prefix until the server has given an id. After the restart the id is
// there on the title before any tap, so it comes from what the phone stored.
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

// The phone has room for its record with the device id, but not for the one that would hold the
// account: the server must not register a player that the phone would forget.
TEST_F(TitleScene, ANewPlayerIsRegisteredOnlyOnceThePhoneCanKeepTheAccount) {
    Play("tap TitleMainWindow/BtnTap\nwait TermsOfServiceWindow");
    ASSERT_TRUE(UserPrefs::Instance()->IsStored());
    // The record with the device id is on the disk by now, as the assertion above makes sure, so
    // its size is the measure. If the file has 300 bytes, the limit is 304: a rewrite of about
    // that length fits, but one that adds the account does not.
    const auto room = std::filesystem::file_size(options.home + "/preferences.json") + 4;
    Files::SimulateDiskError(ENOSPC, room);
    Play(
        "tap \"同意する\"\nwait ErrorTextWindow/\"空き容量が足りません\"\nunsent user/register\n"
        "tap ErrorTextWindow/\"もどる\"\nwait TitleMainWindow/BtnTap");
    EXPECT_EQ(PlayersOnTheServer(options.home), 0);

    Files::SimulateDiskError(0);
    // The second start reaches the field without another registration, which shows that the
    // account was read back from the disk.
    Play(
        "tap TitleMainWindow/BtnTap\ntap \"同意する\"\nsent user/register\nscene Field\n"
        "restart\ntap TitleMainWindow/BtnTap\nscene Field\nunsent user/register");
    EXPECT_EQ(PlayersOnTheServer(options.home), 1);
}

// The registration reached the server, but the phone filled up before it kept the account, and the
// game was ended in the dialog that asks to try again. The device id that the server knows was on
// the disk by then, though the disk had refused it at first, and the next start is the same player.
TEST_F(TitleScene, ARegistrationThatThePhoneDidNotKeepIsItsOwnAtTheNextStart) {
    // Reads the file anew at each call, so the checks see the disk and not what the game holds in
    // memory.
    const auto stored = [this] { return Files::Read(options.home + "/preferences.json"); };
    Play("disk full\ntap TitleMainWindow/BtnTap\nwait TermsOfServiceWindow\ndisk sound");
    const std::string uuid = UserPrefs::Instance()->GetOrCreateUUId();
    ASSERT_EQ(stored().value_or("").find(uuid), std::string::npos);

    Play(
        "tap \"同意する\"\nsent user/register\ndisk full\nwait ErrorTextWindow/\"もう一度\"\n"
        "restart");
    EXPECT_NE(stored().value_or("").find(uuid), std::string::npos);
    // The quotes are escaped in the file because the record is itself JSON text, kept as a string
    // inside the preferences.
    EXPECT_NE(stored().value_or("").find(R"(\"isUserCreate\":false)"), std::string::npos);

    Files::SimulateDiskError(0);
    Play(
        "tap TitleMainWindow/BtnTap\ntap \"同意する\"\nsent user/register\nscene Field\n"
        "wait TextBalloonWindow\nabsent ErrorTextWindow\nrestart\nwait \"ver1.0.0\"");
    // Two registrations were sent, one before the restart and one after it, yet there is one
    // player, since both carried the same device id.
    EXPECT_EQ(PlayersOnTheServer(options.home), 1);
    const std::string id = UserPrefs::Instance()->CryptId().Get();
    EXPECT_NE(id, "");
    EXPECT_EQ(IdLabel(), "ユーザーID:" + id);
    EXPECT_EQ(UserPrefs::Instance()->GetOrCreateUUId(), uuid);
}

}  // namespace
}  // namespace Ovlo
