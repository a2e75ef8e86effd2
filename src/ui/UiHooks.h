#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/Delegates.h"

namespace Ovlo {

class Canvas;

/// What the windows need of the folders above them. `Game::Wire` plugs these in.
struct UiHooks {
    /// Fits a window manager's canvases and their panels to the screen.
    static inline ParametersDel<std::vector<Ref<Canvas>>, std::vector<Ref<GameObject>>>
        settingCanvas;
    static inline NoParameterDel confirmQuit;
    /// The effect pool: an effect by name (empty when there is none), and its way back.
    static inline Callback<Ref<GameObject>(std::string)> takeEffect;
    static inline ParameterDel<Ref<GameObject>> returnEffect;
};

}  // namespace Ovlo
