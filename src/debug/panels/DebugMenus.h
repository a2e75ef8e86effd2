#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "field/tutorial/TutorialCommandPractitioner.h"
#include "foundation/BaseData.h"
#include "foundation/Delegates.h"
#include "shop/ads/VideoAd.h"

namespace Ovlo {

namespace OvloDebugFlagsInspecterUtil {

/// Labels and shows the button. `onClick` gets the button and its title.
void EasyButton(Ref<Button> button, std::string title,
                ParametersDel<Ref<Button>, std::string> onClick);

}  // namespace OvloDebugFlagsInspecterUtil

/// A copy of the packaged panel "Debug/<name>" under `parent`.
Ref<GameObject> PlaceDebugPanel(std::string_view name, GameObject& parent);

/// The buttons that open the debug tools.
class DebugSystem : public Component {
public:
    void ShowDebugButtons() { m_DebugButtons->SetActive(!m_DebugButtons->ActiveSelf()); }

protected:
    void OnCreated() override;

private:
    Ref<Button> NewButton() const;
    void AddButton(std::string label, NoParameterDel action) const;
    void AddPanelButton(std::string label, std::string panel) const;
    void PlayVideo();

    Ref<GameObject> m_DebugButtons;
    Ref<Button> m_ButtonTemplate;
    std::shared_ptr<IVideoAdInitializer> adInitializer;
    Ref<IVideoAdReceiver> adReceiver;

    OVLO_DESCRIBE(DebugSystem, (Component), m_DebugButtons, m_ButtonTemplate, ShowDebugButtons)
};

/// The debug switches, kept in the data store while the game runs.
struct OvloDebugFlags : BaseData {
    bool isTutorialSkip = false;

    /// With the flag set, moves `step` on to the tutorial's last phase.
    void TutorialSkip(int& step, const TutorialCommandPractitioner& practitioner) const {
        step = isTutorialSkip ? practitioner.FindMaxPhase() : step;
    }
};

/// A menu of debug switches, which folds away behind one button.
class OvloDebugFlagsInspecter : public Component {
protected:
    void OnStarted() override;

private:
    Ref<Button> NewButton(GameObject& parent) const;
    void AddButton(std::string title, NoParameterDel action) const;
    /// `flip` gives the new state, which the label shows after the title.
    static void MakeSwitch(Ref<Button> button, std::string title, ReturnBoolDel flip);

    std::shared_ptr<OvloDebugFlags> flags;
    Ref<Button> buttonTemplate;
    Ref<GameObject> context;

    OVLO_DESCRIBE(OvloDebugFlagsInspecter, (Component), buttonTemplate, context)
};

}  // namespace Ovlo
