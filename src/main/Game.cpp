#include "main/Game.h"

#include "app/EntryPoint.h"
#include "content/AssetBundleLoader.h"
#include "foundation/SceneControl.h"
#include "sound/AudioClips.h"

namespace Ovlo {

Game::Game(const GameOptions& options, Ports ports)
    : engine(options.Info(), std::move(ports), options.seed) {
    Wire();
    World::Get().LoadScene(std::string(EnumName(SceneID::TrueFirstScene)));
    EntryPoint::OnSceneStart();
}

void Game::Wire() {
    QivaAudioResourcesLoader::findBundleClip = [](const std::string& bundleName) {
        return AssetBundleLoader().GetAsset<AudioClip>(bundleName);
    };
}

}  // namespace Ovlo
