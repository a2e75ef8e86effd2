/*
 * Runs the asset loading scene from start to finish, beginning with the tutorial's content in
 * memory. It checks that this content is dropped, confirms the download, and waits for the field
 * scene to come up with the loading window as the sole open one.
 */
#include "app/download/AssetLoadScene.h"

#include "app/download/DownloadConfirmWindow.h"
#include "app/download/LoadingWindow.h"
#include "content/ContentTest.h"
#include "foundation/SceneControl.h"
#include "main/Game.h"

namespace Ovlo {
namespace {

using AssetLoadSceneTest = ContentTest;

TEST_F(AssetLoadSceneTest, SwapsTheTutorialsContentForTheServersAndGoesOnToTheField) {
    Game::Wire();
    Publish("guide", MakeBundle({}));
    manager->InitOnTutorial();
    // Without a bundle that is known to be loaded, the later check that it is gone would prove
    // nothing.
    ASSERT_TRUE(Load({"MasterData"})->IsBundleLoaded("MasterData"));

    World::Get().LoadScene("AssetLoad");
    RunFor(1);
    EXPECT_FALSE(manager->IsBundleLoaded("masterdata"));
    const Ref<BaseUIManager> windows = BaseUIManager::Instance();
    ASSERT_TRUE(windows->GetWindow<DownloadConfirmWindow>());
    Tap(*windows->Owner().FindDescendant("buttonStartDownload"));
    StepWhile([] { return SceneControl::Instance()->NowScene() != SceneID::Field; });
    EXPECT_TRUE(windows->GetWindow<LoadingWindow>());
    EXPECT_EQ(windows->NowOpenWindows().size(), 1u);
    // The exact list also fails on a repeated request or one for another bundle.
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"guide"});
}

}  // namespace
}  // namespace Ovlo
