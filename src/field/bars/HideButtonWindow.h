#pragma once

#include "ui/WindowBase.h"

namespace Ovlo {

class HideButtonWindowView : public WindowViewBase {
    OVLO_DESCRIBE(HideButtonWindowView, (WindowViewBase))
};

/// The screenshot mode: while this window is open, nothing but the field is on the screen.
class HideButtonWindow : public Window<HideButtonWindowView> {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;
    void OnCloseBeforeAni() override;

    OVLO_DESCRIBE(HideButtonWindow, (WindowBase))
};

}  // namespace Ovlo
