/*
 * Changes scenes one at a time: a request records its target, raises the busy flag and starts a
 * routine that loads in the background, lowers the flag and calls back.
 */
#include "foundation/SceneControl.h"

namespace Ovlo {

namespace {
constexpr int FRAME_RATE = 30;
}

void SceneControl::Initialize() {
    PersistentSingleton::Initialize();
    // Takes up the scene the game was started in, so that `NowScene` is right before any change.
    for (const SceneID scene : {SceneID::Title, SceneID::Field}) {
        if (World::Get().ActiveScene().name == EnumName(scene)) {
            nextSceneID = scene;
        }
    }
    SetFps();
}

void SceneControl::ChangeScene(SceneID sceneID, NoParameterDel onChangeOver) {
    if (isSceneChanging) {
        return;
    }
    nextSceneID = sceneID;
    isSceneChanging = true;
    SetFps();
    StartRoutine(Load(std::move(onChangeOver)));
}

void SceneControl::BackToTitle() {
    if (NowScene() != SceneID::TrueFirstScene) {
        ChangeScene(SceneID::TrueFirstScene);
    }
}

Routine SceneControl::Load(NoParameterDel onChangeOver) {
    World::Get().LoadSceneInBackground(std::string(EnumName(nextSceneID)));
    co_await WaitWhile([] { return World::Get().IsLoading(); });
    // Lowered before the callback, which may therefore ask for the next change itself.
    isSceneChanging = false;
    onChangeOver();
    SetFps();
}

void SceneControl::SetFps() {
    Application::SetTargetFrameRate(FRAME_RATE);
}

}  // namespace Ovlo
