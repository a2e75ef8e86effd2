/*
 * Pins down how long singletons live and who shares them. Component singletons are made on demand
 * in a running test world, and loading a scene shows which of them survive. A plain singleton has
 * no scene and lives until it is released. The data store and the scene control are then used
 * through their own instances.
 */
#include "foundation/DataStore.h"
#include "foundation/SceneControl.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

struct Lasting : PersistentSingleton<Lasting> {
    void Initialize() override {
        // The base has to run too, since this override replaces its Initialize.
        PersistentSingleton::Initialize();
        ++initializations;
    }

    int initializations = 0;

    OVLO_DESCRIBE(Lasting, ())
};

struct Passing : StaticSingleton<Passing> {
    OVLO_DESCRIBE(Passing, ())
};

struct Plain : SingletonBase<Plain> {
    // Works only if the instance is registered before Initialize runs.
    void Initialize() override { seenFromWithin = Instance().get(); }

    Plain* seenFromWithin = nullptr;
};

struct Coins : BaseData {
    int count = 0;
};

struct Gold : BaseData {};

using Singletons = EngineTest;

TEST_F(Singletons, ThereIsOneAndOnlyThePersistentOneOutlivesItsScene) {
    const Ref<Lasting> lasting = Lasting::Instance();
    const Ref<Passing> passing = Passing::Instance();
    const Ref<GameObject> duplicate = GameObject::Create("duplicate");
    duplicate->AddComponent<Lasting>();
    Step();
    // The surplus component takes its whole object with it within a frame, and a Ref to a
    // destroyed object tests false.
    EXPECT_FALSE(duplicate);

    World::Get().LoadScene("CommonTools");
    EXPECT_EQ(Lasting::Instance(), lasting);
    EXPECT_EQ(lasting->initializations, 1);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(Passing::Instance());
}

TEST_F(Singletons, NoneIsMadeOnceTheGameIsQuitting) {
    Lasting::Instance();
    World::Get().Shutdown();
    EXPECT_TRUE(Lasting::IsQuit());
    EXPECT_FALSE(Lasting::Instance());
}

TEST_F(Singletons, APlainOneSeesItselfWhileItInitializesAndCanBeReleased) {
    const std::shared_ptr<Plain> first = Plain::Instance();
    EXPECT_EQ(first->seenFromWithin, first.get());
    first->Release();
    const std::shared_ptr<Plain> second = Plain::Instance();
    // By now first is no longer the current instance, so releasing it again must leave second in
    // place.
    first->Release();
    EXPECT_NE(second, first);
    EXPECT_EQ(Plain::Instance(), second);
}

TEST_F(Singletons, TheDataStoreSharesOneRecordOfEachClass) {
    EXPECT_FALSE(Stored<Coins>());
    const auto old = std::make_shared<Coins>();
    DataStore::Instance()->SetData(old);
    // The store hands out the shared object itself, so this write shows up in old.
    Stored<Coins>()->count = 3;
    DataStore::Instance()->SetData(std::make_shared<Coins>());
    EXPECT_EQ(old->count, 3);
    EXPECT_EQ(Stored<Coins>()->count, 0);

    // A Coins filed under the type of Gold has to read as nothing, not as a miscast Gold.
    DataStore::Instance()->SetData(old, typeid(Gold));
    EXPECT_FALSE(Stored<Gold>());
}

TEST_F(Singletons, OneSceneChangeRunsAtATime) {
    const Ref<SceneControl> scenes = SceneControl::Instance();
    std::string finished;
    scenes->ChangeScene(SceneID::CommonTools, [&] { finished += "first"; });
    // Asked for while the first change is still under way, this one is dropped together with its
    // callback.
    scenes->ChangeScene(SceneID::Title, [&] { finished += "second"; });
    EXPECT_EQ(scenes->NowScene(), SceneID::CommonTools);
    // Set in the middle of the change, so that the 30 expected below can only come from the change
    // itself.
    Application::SetTargetFrameRate(60);
    Step(3);
    EXPECT_EQ(finished, "first");
    EXPECT_EQ(World::Get().ActiveScene().name, "CommonTools");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace Ovlo
