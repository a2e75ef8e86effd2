/*
 * Starts the game by adding the CommonTools scene to the first one, whose component then clears
 * sound and content and moves on to the title.
 */
#include "app/EntryPoint.h"

#include "content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "foundation/SceneControl.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<TrueFirstScene> registered;

void EntryPoint::OnSceneStart() {
    Log::SetEnabled(false);
    World::Get().LoadScene(std::string(EnumName(SceneID::CommonTools)), World::LoadMode::Additive);
    SceneControl::Instance();
}

void TrueFirstScene::OnStarted() {
    SoundManager::Instance()->StopAll();
    // Sounds stop before their resources are cleared, and the bundles go last, before the title
    // scene is asked for.
    QivaAudioResourcesLoader::Instance()->ClearAll();
    AssetBundleManager::Instance()->UnloadAssetBundlesAndDic();
    SceneControl::Instance()->ChangeScene(SceneID::Title);
}

}  // namespace Ovlo
