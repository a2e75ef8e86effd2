/*
 * Covers what the game keeps about its player: the items and currencies held, the local account
 * record and the names shown for items. Holdings are changed through the item manager, and a
 * listener notes which kinds were announced and in what order. The account record is followed from
 * memory to the preferences file, also with a disk that refuses writes. Names are looked up before
 * and after a master table is loaded.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/data/Record.h"
#include "engine/device/Preferences.h"
#include "model/master/MasterData.h"
#include "model/master/MasterObjectNameFinder.h"
#include "model/player/ItemManager.h"
#include "model/player/PurchaseDataManager.h"
#include "model/player/UserPrefs.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using enum ObjKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

ItemList Items(std::initializer_list<Item> items) {
    ItemList list;
    for (const Item& item : items) {
        list.push_back(std::make_shared<Item>(item));
    }
    return list;
}

class Holdings : public EngineTest {
protected:
    // Listens to six kinds with a single subscriber. Each call appends its kind, so fired shows
    // the order of the announcements as well as their number.
    Holdings() {
        for (const ObjKind kind : {HANAMARU, HANAMARU_GOLD, GOODS, MATERIAL, TREASURE, AREA}) {
            holdings->SetCallBack(kind, &listener, [this, kind] { fired.push_back(kind); });
        }
    }

    std::shared_ptr<ItemManager> holdings = ItemManager::Instance();
    Subscriber listener;
    std::vector<ObjKind> fired;
};

TEST_F(Holdings, TheUserRecordGivesBothCurrencies) {
    const auto purse = PurchaseDataManager::Instance();
    EXPECT_EQ(purse->FindGoldHanamaru(HanamaruGoldID::All), 0);

    holdings->UpdateUserInfo(
        std::make_shared<UserInfo>(
            FromJson<UserInfo>(R"({"coin": 500, "credit": 5, "free_credit": 7})").value()),
        Items({{GOODS, 1, 1}}));

    // Both currencies are announced before the items that came with them.
    EXPECT_THAT(fired, ElementsAre(HANAMARU_GOLD, HANAMARU, GOODS));
    // The id plays no part for HANAMARU: 7 still gives the 500 coins.
    EXPECT_EQ(purse->KindHanamaru(HANAMARU, 7), 500);
    // All is credit plus free credit, 5 + 7 = 12, while Toll is the credit of 5 alone.
    EXPECT_EQ(purse->FindGoldHanamaru(HanamaruGoldID::All), 12);
    EXPECT_EQ(purse->FindGoldHanamaru(HanamaruGoldID::Toll), 5);
    EXPECT_EQ(purse->FindGoldHanamaru(HanamaruGoldID::None), 0);
    // One of these goods is held, but GOODS is not a currency and so gives 0.
    EXPECT_EQ(purse->KindHanamaru(GOODS, 1), 0);
}

TEST_F(Holdings, AListReplacesOnlyTheKindsInIt) {
    holdings->UpdateItemData(Items({{MATERIAL, 9, 1}, {TREASURE, 4, 2}}));
    // The first update was announced too and must not count below.
    fired.clear();
    holdings->UpdateItemData(Items({{MATERIAL, 1, 3}, {GOODS, 1, 1}, {MATERIAL, 2, 4}}));

    // MATERIAL stands in the list twice, with GOODS in between, yet it is announced once, at its
    // first place. Its old row 9 is gone, while TREASURE, which the list does not mention, keeps
    // its 2.
    EXPECT_THAT(fired, ElementsAre(MATERIAL, GOODS));
    EXPECT_EQ(holdings->GetItemData(MATERIAL)->size(), 2u);
    EXPECT_EQ(holdings->GetItemData(MATERIAL, 9), nullptr);
    EXPECT_EQ(holdings->HeldAmount(TREASURE, 4), 2);
}

TEST_F(Holdings, DifferencesAreTotalsAndReceiptsAreAmounts) {
    holdings->UpdateItemData(MATERIAL, 2, 5);
    // The 7 replaces the 5 instead of adding to it. No AREA list is held, and a difference does
    // not start one.
    holdings->UpdateItemDataByDiff(Items({{AREA, 3, 1}, {MATERIAL, 2, 7}}));
    EXPECT_EQ(holdings->HeldAmount(MATERIAL, 2), 7);
    EXPECT_EQ(holdings->GetItemData(AREA), nullptr);

    // Here amounts are added: 7 + 1 = 8. TREASURE had no list and gets one, and its 1 + INT_MAX
    // stops at INT_MAX instead of wrapping round.
    holdings->UpdateItemSum(Items({{MATERIAL, 2, 1}, {TREASURE, 4, 1}, {TREASURE, 4, INT_MAX}}));
    EXPECT_EQ(holdings->HeldAmount(MATERIAL, 2), 8);
    EXPECT_EQ(holdings->HeldAmount(TREASURE, 4), INT_MAX);
}

using LocalPlayer = EngineTest;

TEST_F(LocalPlayer, IsSavedAtEachChange) {
    const auto player = UserPrefs::Instance();
    // Asking for the instance is enough to save a new record, still without any id.
    EXPECT_EQ(Preferences::GetString(UserPrefs::key),
              R"({"uuid":"","isUserCreate":false,"cryptId":"","transfer":false,)"
              R"("tutorialFinish":false,"accountAsked":false})");
    const std::string uuid = player->GetOrCreateUUId();
    player->CreateUser("A1B2C3");
    player->FinishTutorial();

    // Reads the record back from the preferences, so the checks below do not look at the object
    // that was changed.
    const auto loaded = UserPrefsIO::LoadOrCreate();
    EXPECT_EQ(loaded->GetOrCreateUUId(), uuid);
    EXPECT_EQ(loaded->CryptId().Get(), "A1B2C3");
    EXPECT_TRUE(loaded->UserCreated());
    EXPECT_FALSE(loaded->IsTutorial());

    UserPrefs::DeleteAll();
    EXPECT_EQ(Preferences::GetString(UserPrefs::key), "");
    // The deletion also empties the record that player still points to, so an old pointer cannot
    // bring the account back.
    EXPECT_EQ(player->CryptId().Get(), "");
    EXPECT_TRUE(UserPrefs::IsTutorial());
    EXPECT_NE(UserPrefs::Instance()->GetOrCreateUUId(), uuid);
}

// A game that is killed keeps only what is on the disk: the record as it was made, its new device
// id, the user that the server registered for it and the end of its tutorial.
TEST_F(LocalPlayer, EachChangeIsOnTheDiskTheMomentItIsMade) {
    // The record is stored as a JSON string inside the preferences file. Parsing that string once
    // removes its escapes, so the tests below can look for plain quotes. It gives an empty text
    // when there is nothing to parse.
    const auto stored = [this] {
        const std::optional<Value> text = Value::FromJson(PreferenceOnDisk(UserPrefs::key));
        return text && text->IsString() ? text->AsString() : "";
    };
    const auto player = UserPrefs::Instance();
    EXPECT_THAT(stored(), HasSubstr(R"("uuid":"")"));
    const std::string uuid = player->GetOrCreateUUId();
    EXPECT_THAT(stored(), HasSubstr(R"("uuid":")" + uuid + '"'));
    player->CreateUser("A1B2C3");
    EXPECT_THAT(stored(), HasSubstr(R"("isUserCreate":true,"cryptId":"A1B2C3")"));
    player->FinishTutorial();
    EXPECT_THAT(stored(), HasSubstr(R"("tutorialFinish":true)"));
}

// A full disk keeps each change in memory, says that it did not reach the disk, and takes it once
// there is room; a new player starts even so, with nothing to lose yet.
TEST_F(LocalPlayer, AChangeThatTheDiskRefusesIsNeverTakenAsStored) {
    const auto stored = [this] { return PreferenceOnDisk(UserPrefs::key); };
    // Clears any record while the disk still works, so that LoadOrCreate has to make a new one on
    // the full disk.
    UserPrefs::DeleteAll();
    Files::SimulateDiskError(ENOSPC);
    const auto player = UserPrefsIO::LoadOrCreate();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->IsStored());
    const std::string uuid = player->GetOrCreateUUId();
    EXPECT_FALSE(player->IsStored());
    EXPECT_FALSE(player->HasRoomForAccount());
    // False means not stored, but the user is kept in memory: the Store after the disk recovers
    // writes this very id.
    EXPECT_FALSE(player->CreateUser("A1B2C3"));
    EXPECT_FALSE(player->Store());
    EXPECT_EQ(Files::LastWriteFault(), Files::WriteFault::NoRoom);
    EXPECT_THAT(stored(), Not(HasSubstr(uuid)));

    // Zero ends the simulated error.
    Files::SimulateDiskError(0);
    EXPECT_TRUE(player->Store());
    EXPECT_THAT(stored(), HasSubstr(uuid));
    // The text is compared as it lies in the file, where the quotes of the inner JSON are escaped.
    EXPECT_THAT(stored(), HasSubstr(R"(\"isUserCreate\":true,\"cryptId\":\"A1B2C3\")"));
}

// The record is written beside the old one and then renamed, so a disk with room for the record as
// it is may still lack it for the record that holds an account.
TEST_F(LocalPlayer, KnowsBeforehandWhetherTheDiskCanKeepAnAccount) {
    const auto player = UserPrefs::Instance();
    player->GetOrCreateUUId();
    const auto size = std::filesystem::file_size(home + "/preferences.json");
    // Leaves room for two bytes more than the present file. Writing the same content again fits,
    // but the account adds the 10 characters of its id and saves only one by turning false into
    // true, so it needs 9 more.
    Files::SimulateDiskError(ENOSPC, size + 2);
    const std::string path = home + "/preferences.json";
    EXPECT_TRUE(Files::Write(path, Files::Read(path).value()));
    EXPECT_FALSE(player->HasRoomForAccount());
    EXPECT_FALSE(player->CreateUser("A1B2C3D4E5"));

    // Room for the longest id is what HasRoomForAccount asks for, because the real id is not known
    // beforehand. Store then writes the id left in memory by the refused CreateUser.
    Files::SimulateDiskError(ENOSPC, size + UserPrefsData::LONGEST_ID);
    EXPECT_TRUE(player->HasRoomForAccount());
    EXPECT_TRUE(player->Store());
    EXPECT_THAT(PreferenceOnDisk(UserPrefs::key), HasSubstr("A1B2C3D4E5"));
}

// A record from before the note reads as one that never asked; a newer one has the note on the disk
// the moment it is made, and the user id comes from the server's first user record after that.
TEST_F(LocalPlayer, NotesThatItAskedForAnAccountAndLearnsItsIdLater) {
    // Most keys are absent here, and the record still loads, with the note reading as false.
    Preferences::SetString(UserPrefs::key, R"({"uuid":"old","isUserCreate":false})");
    const auto older = UserPrefsIO::LoadOrCreate();
    EXPECT_FALSE(older->HasAskedForAccount());
    EXPECT_TRUE(older->AskForAccount());
    EXPECT_THAT(PreferenceOnDisk(UserPrefs::key), HasSubstr(R"(\"accountAsked\":true)"));
    EXPECT_TRUE(UserPrefsIO::LoadOrCreate()->HasAskedForAccount());

    // An id is refused until a user has been created. It is then taken once, while the id is still
    // empty, and a later one does not replace it.
    EXPECT_FALSE(older->LearnCryptId("A1B2C3"));
    older->CreateUser("");
    EXPECT_TRUE(older->LearnCryptId("A1B2C3"));
    EXPECT_FALSE(older->LearnCryptId("D4E5F6"));
    EXPECT_EQ(older->CryptId().Get(), "A1B2C3");
    EXPECT_EQ(UserPrefsIO::LoadOrCreate()->CryptId().Get(), "A1B2C3");
}

TEST_F(LocalPlayer, ADamagedRecordIsNotOverwritten) {
    Preferences::SetString(UserPrefs::key, R"({"uuid":"12)");
    EXPECT_FALSE(UserPrefs::LoadOrCache());
    // No instance is given at all, since a new record would be saved at once over the damaged one.
    EXPECT_EQ(UserPrefs::Instance(), nullptr);
    EXPECT_EQ(Preferences::GetString(UserPrefs::key), R"({"uuid":"12)");
}

using Names = EngineTest;

TEST_F(Names, ComeFromTheFirstRowOfALoadedTable) {
    // This name needs neither a table nor a valid id, while MATERIAL gives an empty name until its
    // table is loaded.
    EXPECT_EQ(MasterObjectNameFinder::Name(HANAMARU, 99), "はなまる");
    EXPECT_EQ(MasterObjectNameFinder::Name(MATERIAL, 2), "");

    // Two rows share the id 2, and the first one gives the name.
    Store(std::make_shared<MaterialMasterDataList>(
        std::vector<MaterialMasterData>{{2, "パン", 0, ""}, {2, "めん", 0, ""}}));
    EXPECT_EQ(MasterObjectNameFinder::Name(MATERIAL, 2), "パン");
    EXPECT_EQ(MasterObjectNameFinder::Name(MATERIAL, 3), "");
    // The table that was stored serves MATERIAL only, so the same id under GOODS still has no
    // name.
    EXPECT_EQ(MasterObjectNameFinder::Name(GOODS, 2), "");
}

}  // namespace
}  // namespace Ovlo
