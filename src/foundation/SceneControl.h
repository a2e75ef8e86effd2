#pragma once

#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// A scene's name is its member's name.
enum class SceneID {
    None,
    Title,
    TrueFirstScene,
    CommonTools,
    DebugTool,
    DebugLog,
    Field,
    AssetLoad
};
OVLO_DESCRIBE_ENUM(SceneID, None, Title, TrueFirstScene, CommonTools, DebugTool, DebugLog, Field,
                   AssetLoad)

/// Every change of scene passes through here, one at a time. "Back to the title" always means a
/// change to `TrueFirstScene`, which cleans up first.
class SceneControl : public PersistentSingleton<SceneControl> {
public:
    /// A request made while a change runs is dropped.
    void ChangeScene(SceneID sceneID, NoParameterDel onChangeOver = nullptr);
    /// Nothing while the way back is already being taken.
    void BackToTitle();
    /// Reports the target as soon as a change is accepted.
    SceneID NowScene() const { return nextSceneID; }
    void ResetFps() { SetFps(); }

protected:
    void Initialize() override;

private:
    void SetFps();
    Routine Load(NoParameterDel onChangeOver);

    SceneID nextSceneID = SceneID::None;
    bool isSceneChanging = false;

    OVLO_DESCRIBE(SceneControl, ())
};

}  // namespace Ovlo
