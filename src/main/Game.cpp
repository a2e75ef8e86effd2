#include "main/Game.h"

#include "app/AppControl.h"
#include "app/EntryPoint.h"
#include "content/AssetBundleLoader.h"
#include "foundation/SceneControl.h"
#include "sound/AudioClips.h"
#include "ui/UiHooks.h"

namespace Ovlo {

Game::Game(const GameOptions& options, Ports ports)
    : engine(options.Info(), std::move(ports), options.seed) {
    Wire();
    World::Get().LoadScene(std::string(EnumName(SceneID::TrueFirstScene)));
    EntryPoint::OnSceneStart();
}

void Game::Wire() {
    UiHooks::settingCanvas = [](const auto& canvases, const auto& panels) {
        AppControl::Instance()->SettingCanvas(canvases, panels);
    };
    UiHooks::confirmQuit = [] { AppControl::Instance()->QuitApp(); };
    QivaAudioResourcesLoader::findBundleClip = [](const std::string& bundleName) {
        return AssetBundleLoader().GetAsset<AudioClip>(bundleName);
    };
}

}  // namespace Ovlo
