/*
 * Starts the game on a built engine and fills the callbacks through which lower folders reach the
 * app, effects, sound bundles and windows. The constructor builds the engine, wires the callbacks
 * and then loads the first scene.
 */
#include "main/Game.h"

#include "app/AppControl.h"
#include "app/EntryPoint.h"
#include "app/download/DownloadConfirmWindow.h"
#include "content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "field/effects/EffectFactory.h"
#include "foundation/SceneControl.h"
#include "sound/AudioClips.h"
#include "ui/UiHooks.h"

namespace Ovlo {

Game::Game(const GameOptions& options, Ports ports)
    : engine(options.Info(), std::move(ports), options.seed) {
    // Comes before any scene is loaded, so that the scene's objects find the callbacks set.
    Wire();
    World::Get().LoadScene(std::string(EnumName(SceneID::TrueFirstScene)));
    EntryPoint::OnSceneStart();
    if (options.debugTools) {
        Log::SetEnabled(true);
        // Additive, so the tools join the first scene instead of replacing it.
        World::Get().LoadScene(std::string(EnumName(SceneID::DebugTool)),
                               World::LoadMode::Additive);
    }
}

void Game::Wire() {
    UiHooks::settingCanvas = [](const auto& canvases, const auto& panels) {
        // The instance is looked up at each call, so Wire itself needs no AppControl yet.
        AppControl::Instance()->SettingCanvas(canvases, panels);
    };
    UiHooks::takeEffect = &EffectFactory::Take;
    UiHooks::returnEffect = &EffectFactory::GiveBack;
    UiHooks::confirmQuit = [] { AppControl::Instance()->QuitApp(); };
    QivaAudioResourcesLoader::findBundleClip = [](const std::string& bundleName) {
        return AssetBundleLoader().GetAsset<AudioClip>(bundleName);
    };
    AssetBundleManager::openConfirmation = [](float megabytes, NoParameterDel start) {
        BaseUIManager::Instance()->Open<DownloadConfirmWindow>(
            std::make_shared<DownloadConfirmWindowPara>(start, megabytes));
    };
}

}  // namespace Ovlo
