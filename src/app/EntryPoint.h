#pragma once

#include "engine/scene/Component.h"

namespace Ovlo {

namespace EntryPoint {

/// Runs once, when the first scene has loaded and before its components start.
void OnSceneStart();

}  // namespace EntryPoint

/// The first scene, which every return to the title passes too: each start is a clean one.
class TrueFirstScene : public Component {
protected:
    void OnStarted() override;

    OVLO_DESCRIBE(TrueFirstScene, (Component))
};

}  // namespace Ovlo
