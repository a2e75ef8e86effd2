#pragma once

#include "engine/widgets/LayoutGroup.h"
#include "model/collection/Presents.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct PresentReceiveWindowPara : WindowParameter {
    explicit PresentReceiveWindowPara(PresentReceive receipt = {})
        : presentReceive(std::move(receipt)) {}

    PresentReceive presentReceive;
};

class PresentReceiveWindowView : public WindowViewBase {
    OVLO_DESCRIBE(PresentReceiveWindowView, (WindowViewBase))
};

/// Shows what the player has received. Materials that are new to them are announced after it.
class PresentReceiveWindow : public Window<PresentReceiveWindowView, PresentReceiveWindowPara> {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    /// Carries a `BasicIconView`.
    Ref<GameObject> iconTemplate;
    Ref<LayoutGroup> icons;
    /// It shrinks to the icons when they are few.
    Ref<GameObject> scrollView;

    OVLO_DESCRIBE(PresentReceiveWindow, (WindowBase), iconTemplate, icons, scrollView)
};

}  // namespace Ovlo
