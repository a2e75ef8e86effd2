/*
 * Drives the loading of bundles, master tables and icons frame by frame. A test publishes bundles,
 * downloads them, requests loads and then steps the frames by hand, which tells apart what happens
 * at once, after some frames or not at all. The icon tests share a fixture that has the shipped
 * content downloaded but asks for no icon bundle itself. The pool test at the end stands alone and
 * needs no content.
 */
#include <gmock/gmock.h>

#include "content/CachePool.h"
#include "content/ContentTest.h"
#include "content/IconLoadUtility.h"
#include "content/MasterDataManager.h"
#include "content/ThumbnailLoader.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/PackageIndex.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "model/master/MasterData.h"
#include "model/player/UserPrefs.h"

namespace Ovlo {
namespace {

using testing::ElementsAre;
using LoadingTest = ContentTest;

TEST_F(LoadingTest, ServesLoadersInTurnWithTheirDependencies) {
    Publish("guide", MakeBundle({{"text", 1}}), {"shared"});
    // Guide and shared name each other, so the walk through the dependencies meets a circle and
    // has to end all the same; deep is reached only through shared.
    Publish("shared", MakeBundle({}), {"deep", "guide"});
    Publish("deep", MakeBundle({}));
    Publish("map/bg.prefab",
            MakeBundle({{"Assets/ovlo/AssetBundles/Map/BG.prefab", "full"},
                        {"Assets/ovlo/AssetBundles/Local/Map/BG.prefab", "local"}}));
    Download("1.0.1");

    const auto first = manager->RequestLoadAssetBundle({"Guide ", "unlisted"});
    const auto same = manager->RequestLoadAssetBundle({"guide"});
    EXPECT_EQ(first->GetObject<DataAsset>("guide", "text"), nullptr);
    const auto last = Load({"Map/BG.prefab"});
    EXPECT_FALSE(first->IsBusy() || same->IsBusy());
    EXPECT_TRUE(manager->IsBundleLoaded("deep"));
    EXPECT_FALSE(manager->RequestLoadAssetBundle({"GUIDE"})->IsBusy());

    EXPECT_NE(first->GetObject<DataAsset>("Guide", " TEXT"), nullptr);
    EXPECT_EQ(first->GetObject<Sprite>("Guide", "text"), nullptr);
    EXPECT_FALSE(first->GetSceneObject("unlisted"));
    EXPECT_EQ(*last->GetAsset<DataAsset>("Map/BG.prefab"), Value("full"));
    // The bundle holds both versions of the prefab, and the setting counts at the moment of
    // asking, so a loader that finished earlier changes its answer.
    manager->m_Setting.SetForceLocal(true);
    EXPECT_EQ(*last->GetAsset<DataAsset>("Map/BG.prefab"), Value("local"));
}

// Changed bundles that a load meets arrive a few at a time, as downloads do, never all together.
TEST_F(LoadingTest, FetchesWhatTheDeviceLacksTwoAtATime) {
    const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    for (const std::string& name : names) {
        Publish(name, MakeBundle({{"text", name}}));
    }
    Download("1.0.1");
    // The manager still knows the bundles while their files are gone, so the next load has to
    // fetch all five again. The requests of the first download are then thrown away, so that only
    // new ones are counted.
    Files::Remove(Application::Info().cacheFolder + "/bundles");
    TakeRequests();
    bool isHeld = true;
    // True leaves a transfer without an answer, so the two under way keep their places, and c must
    // not be asked for during the five frames.
    intercept = [&](const std::string&, HttpTransfer&) { return isHeld; };
    const auto loader = manager->RequestLoadAssetBundle(names);
    Step(5);
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "b"));

    isHeld = false;
    StepWhile([&] { return loader->IsBusy(); });
    EXPECT_THAT(TakeRequests(), ElementsAre("c", "d", "e"));
    for (const std::string& name : names) {
        EXPECT_TRUE(manager->IsBundleLoaded(name)) << name;
    }
}

// A copy on the device far larger than a frame's share is read through to check it over many
// frames, each within its share, and the game's frames go on meanwhile; then it opens as a small
// one does.
TEST_F(LoadingTest, ALargeCopyOnTheDeviceIsCheckedOverManyFrames) {
    // Words that do not pack down, so that the package is as large as they are.
    std::string noise(900'000, ' ');
    std::uint32_t state = 1;
    for (char& letter : noise) {
        // Unsigned arithmetic wraps, so the sequence is the same in every run. The first state is
        // 1015568748, whose top byte is 60, which gives the character ']'; the remainder keeps the
        // characters between '!' and 'z'.
        state = state * 1664525 + 1013904223;
        letter = char('!' + (state >> 24) % 90);
    }
    Publish("small", MakeBundle({{"text", 1}}));
    Publish("large", MakeBundle({{"a", noise}, {"b", noise}, {"c", noise}}));
    Download("1.0.1");
    const auto framesToLoad = [&](const std::string& name) {
        const auto loader = manager->RequestLoadAssetBundle({name});
        int frames = 0;
        for (; loader->IsBusy() && frames < 1000; ++frames) {
            Step();
        }
        EXPECT_TRUE(manager->IsBundleLoaded(name)) << name;
        return frames;
    };
    const int small = framesToLoad("small");
    const std::size_t size = files["large"].size();
    ASSERT_GT(size, 2 * BundleCache::BYTES_PER_FRAME);
    // A package of two and a half shares, say, must take at least two frames more than the small
    // one.
    EXPECT_GE(framesToLoad("large"), small + int(size / BundleCache::BYTES_PER_FRAME));
    EXPECT_EQ(*Load({"large"})->GetObject<DataAsset>("large", "c"), Value(noise));
}

// Opening a package takes time for each entry of its directory, which counts in the frame's share,
// so that packages of thousands of entries open one or two a frame, never all in one.
TEST_F(LoadingTest, PackagesOfManyEntriesOpenOverSeveralFrames) {
    std::map<std::string, std::string> entries = {
        {PackageIndex::ENTRY, ToValue(PackageIndex()).ToCbor()}};
    // No asset in the index refers to these entries, and they hold nothing, so what they add is
    // the work of reading the directory.
    for (int at = 0; at < 2000; ++at) {
        entries["unread/" + std::to_string(at)] = "";
    }
    const std::vector<std::string> few = {"a", "b", "c", "d"}, many = {"e", "f", "g", "h"};
    for (const std::string& name : few) {
        Publish(name, MakeBundle({}));
    }
    for (const std::string& name : many) {
        Publish(name, Zip::Create(entries));
    }
    Download("1.0.1");
    const auto framesToLoad = [&](const std::vector<std::string>& names) {
        const auto loader = manager->RequestLoadAssetBundle(names);
        int frames = 0;
        for (; loader->IsBusy() && frames < 1000; ++frames) {
            Step();
        }
        EXPECT_TRUE(manager->IsBundleLoaded(names.back()));
        return frames;
    };
    // The four large directories must cost at least 4 / 2 = 2 frames more than the four small
    // packages.
    EXPECT_GE(framesToLoad(many), framesToLoad(few) + int(many.size()) / 2);
}

TEST_F(LoadingTest, AnOpenBundleAnswersLaterAndAnyOtherAtOnce) {
    Publish("a", MakeBundle({{"one", 1}, {"two", 2}}));
    Download("1.0.1");
    std::vector<std::string> heard;
    const auto ask = [&] {
        manager->GetAssetAsync("a", "two", [&](const Asset& asset) {
            const DataAsset* data = std::get_if<DataAsset>(&asset);
            heard.push_back(data ? (*data)->ToJson() : "nothing");
        });
        manager->GetAssetAllAsync("a", [&](const std::vector<Asset>& all) {
            heard.push_back(std::to_string(all.size()) + " in all");
        });
    };
    ask();
    // The bundle is not open, so both callbacks ran before the calls returned. Once it is open
    // they run in a later frame, so a caller must cope with both orders. The exchange empties the
    // list for that second round.
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("nothing", "0 in all"));
    Load({"a"});
    ask();
    EXPECT_THAT(heard, testing::IsEmpty());
    Step(2);
    EXPECT_THAT(heard, testing::ElementsAre("2", "2 in all"));
}

TEST_F(LoadingTest, UnloadingInTheMiddleOfALoadAbandonsIt) {
    Publish("a", MakeBundle({}));
    Download("1.0.1");
    const auto abandoned = manager->RequestLoadAssetBundle({"a"});
    Step();
    manager->UnloadAssetBundlesAndDic();
    Step(3);
    // The loader is not marked as finished, so whoever waits for IsBusy to turn false gets no sign
    // that the load was dropped.
    EXPECT_TRUE(abandoned->IsBusy());
    EXPECT_FALSE(manager->IsBundleLoaded("a"));
    Download("1.0.1");
    EXPECT_TRUE(Load({"a"})->IsBundleLoaded("a"));
}

TEST_F(LoadingTest, TheMasterTablesWaitForTheContentAndTheTutorialGetsOnlyItsOwn) {
    PublishShipped();
    const auto start = [] {
        return RoutineHost::Instance()->StartRoutine(MasterDataManager::Instance()->Init());
    };
    // Started before the download, so the routine has no content to read yet and must wait across
    // frames instead of failing.
    RoutineHandle loading = start();
    Download("1.0.1");
    StepWhile([&] { return loading.IsRunning(); });
    EXPECT_NE(MasterName<GoodsMasterDataList>(1), "");
    EXPECT_EQ(Stored<CharacterInfoMasterDataList>(), nullptr);

    UserPrefs::Instance()->FinishTutorial();
    start();
    EXPECT_NE(MasterName<CharacterInfoMasterDataList>(1001), "");
    ASSERT_NE(FindMaster<CharacterActionMasterDataList>(1001), nullptr);
    EXPECT_FALSE(FindMaster<CharacterActionMasterDataList>(1001)->list.empty());
}

class IconTest : public ContentTest {
protected:
    IconTest() {
        PublishShipped();
        Download("1.0.1");
    }

    RoutineHandle Start(Routine routine) { return manager->StartRoutine(std::move(routine)); }
    std::string Shown() const { return image->Owner().ActiveSelf() ? image->sprite->name : ""; }

    Ref<Image> image = GameObject::Create("icon")->AddComponent<Image>();
};

TEST_F(IconTest, ShowsEachKindAtOnceFromAnOpenBundle) {
    using namespace IconLoadUtility;
    Load({"Icon/Hanamaru", "Icon/Treasure", "Icon/Dish", "Icon/Chara", "Icon/Post"});
    // The comma starts the routine first and reads the image afterwards, with no frame between, so
    // an icon that came late would fail here.
    const auto show = [&](Routine routine) { return Start(std::move(routine)), Shown(); };
    EXPECT_EQ(show(SetIconImage(image, ObjKind::HANAMARU_GOLD, 123)), "art/icons/currency/gold");
    EXPECT_EQ(show(SetIconImage(image, ObjKind::TREASURE, 1003)), "art/icons/treasures/towel");
    EXPECT_EQ(show(SetQuestionIconImage(image)), "art/icons/dishes/question");
    EXPECT_EQ(show(SetPostIcon(image, PresentFromIconKind::Chara, 1003)),
              "art/cast/friends/icon_towel");
    EXPECT_EQ(show(SetPostIcon(image, PresentFromIconKind::Operation, 3)), "art/icons/post/gift");
    // An area leaves the image as it was, so the gift from the check before still shows, while
    // recipe 500 hides the image.
    EXPECT_EQ(show(SetIconImage(image, ObjKind::AREA, 1)), "art/icons/post/gift");
    EXPECT_EQ(show(SetIconImage(image, ObjKind::RECIPE, 500)), "");

    ThumbnailLoader thumbnail;
    thumbnail.SetTarget(image);
    thumbnail.LoadThumbnail(ThumbnailKind::FOOD, 1, false);
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(IconTest, WaitsElevenFramesForItsBundle) {
    const RoutineHandle hopeless = Start(IconLoadUtility::SetCharaIcon(image, 1001));
    Step(10);
    EXPECT_TRUE(hopeless.IsRunning());
    Step();
    EXPECT_FALSE(hopeless.IsRunning());
    EXPECT_EQ(Shown(), "");

    const Ref<Image> doomed = GameObject::Create("doomed")->AddComponent<Image>();
    Start(IconLoadUtility::SetIconImage(doomed, ObjKind::GOODS, 1));
    Start(IconLoadUtility::SetIconImage(image, ObjKind::GOODS, 1));
    // The routine for this image is still waiting for the bundle and finds its image destroyed,
    // which must not upset the other routine.
    doomed->Owner().Destroy();
    Load({"Icon/Goods"});
    EXPECT_EQ(Shown(), "art/icons/goods/chair");
}

TEST(CachePool, ReusesTheItemThatWasReleasedFirst) {
    struct Pooled : ICachePool {
        int ID() const override { return id; }
        void SetID(int next) override { id = next; }
        void Restart() override {}
        void Release() override {}
        void Destroy() override { id = -1; }
        int id = 0;
    };
    CachePool pool([] { return std::make_shared<Pooled>(); });
    const auto first = pool.GetNewOne(1);
    const auto second = pool.GetNewOne(2);
    EXPECT_ANY_THROW(pool.GetNewOne(2));
    pool.Release(1);
    pool.Release(2);
    // Released items queue up, so the one given back first goes out next, and takes the new ID in
    // place of 1.
    EXPECT_EQ(pool.GetNewOne(3), first);
    EXPECT_EQ(first->ID(), 3);
    EXPECT_FALSE(pool.ContainsKey(1));
    pool.ClearAll();
    // Destroy sets the ID to -1, so the sum of -2 proves that both the item in use and the
    // released one were destroyed.
    EXPECT_EQ(first->ID() + second->ID(), -2);
}

}  // namespace
}  // namespace Ovlo
