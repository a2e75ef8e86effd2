#pragma once

#include "ui/BaseUIManager.h"

namespace Ovlo {

/// The title scene's window manager: it opens the title window.
class TitleUIManager : public BaseUIManager {
public:
    void Init() override;

    OVLO_DESCRIBE(TitleUIManager, (BaseUIManager))
};

/// Starts the title scene.
class TitleManager : public Component {
protected:
    void OnStarted() override;

    OVLO_DESCRIBE(TitleManager, (Component))
};

}  // namespace Ovlo
