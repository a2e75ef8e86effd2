#include "app/EntryPoint.h"

#include "content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "foundation/SceneControl.h"

namespace Ovlo {

const RegisterComponents<TrueFirstScene> registered;

void EntryPoint::OnSceneStart() {
    Log::SetEnabled(false);
    World::Get().LoadScene(std::string(EnumName(SceneID::CommonTools)), World::LoadMode::Additive);
    SceneControl::Instance();
}

void TrueFirstScene::OnStarted() {
    AssetBundleManager::Instance()->UnloadAssetBundlesAndDic();
    SceneControl::Instance()->ChangeScene(SceneID::Title);
}

}  // namespace Ovlo
