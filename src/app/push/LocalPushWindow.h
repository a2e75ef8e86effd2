#pragma once

#include "engine/widgets/Button.h"
#include "ui/WindowBase.h"

namespace Ovlo {

class LocalPushWindowView : public WindowViewBase {
public:
    BoolParameterDel OnSetActiveLocalPushEvent;

    void OnClick_SetActiveLocalPush(bool isActive) { OnSetActiveLocalPushEvent(isActive); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    OptionalRef<Toggle> m_CheckBoxLostDish;

    OVLO_DESCRIBE(LocalPushWindowView, (WindowViewBase), m_CheckBoxLostDish,
                  OnClick_SetActiveLocalPush)
};

/// The switch of the lost-dish notification. It takes effect at once; there is nothing to confirm.
class LocalPushWindow : public Window<LocalPushWindowView> {
public:
    static void SetActiveLocalPush(bool isActive);

protected:
    void SettingView() override;

    OVLO_DESCRIBE(LocalPushWindow, (WindowBase))
};

}  // namespace Ovlo
