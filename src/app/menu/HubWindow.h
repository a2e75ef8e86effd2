#pragma once

#include "ui/WindowBase.h"

namespace Ovlo {

/// Base of the windows that lead on to others. The one that is chosen takes the hub's place, so
/// closing it returns to the game and not to the hub.
class HubWindow : public WindowBase {
protected:
    template <class Next>
    void GiveWayTo(std::shared_ptr<WindowParameter> p = nullptr) {
        baseUIManager->Open<Next>(std::move(p));
        CloseWindow();
    }
};

}  // namespace Ovlo
