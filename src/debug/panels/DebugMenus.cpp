/*
 * Builds two debug menus out of copies of a template button and opens packaged panels from them.
 * Buttons of both menus end up in EasyButton, which sets the label, hooks up the action and shows
 * the copy. One menu mostly opens tools, while the other also flips switches in a flags object
 * taken from the data store.
 */
#include "debug/panels/DebugMenus.h"

#include "debug/InspectorField.h"
#include "debug/MemoryLogHandler.h"
#include "debug/panels/DebugTimeSkip.h"
#include "engine/bundles/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/Label.h"
#include "foundation/DataStore.h"
#include "foundation/Helper.h"
#include "model/player/UserPrefs.h"

namespace Ovlo {

const RegisterComponents<DebugSystem, OvloDebugFlagsInspecter> registered;

using OvloDebugFlagsInspecterUtil::EasyButton;

namespace {

constexpr float FOLD_BUTTON_LIFT = 50;

void SetLabel(const Ref<Button>& button, std::string text) {
    // The button needs a Label on itself or among its children.
    button->Owner().GetComponentInChildren<Label>()->text = std::move(text);
}

void MakeButton(Ref<Button> button, std::string label, NoParameterDel action) {
    EasyButton(button, std::move(label), [action](Ref<Button>, std::string) { action(); });
}

/// Shows and hides the memory overlay. Its label says what a press will do.
void MakeMemoryButton(Ref<Button> button, std::string title) {
    // Reads the overlay's state at each call, so one lambda serves both the first label and the
    // later ones.
    const auto label = [title] {
        return title + (InspectorField::Instance()->Owner().ActiveSelf() ? "off" : "on");
    };
    MakeButton(button, label(), [=] {
        GameObject& settings = InspectorField::Instance()->Owner();
        // The switch comes before the new label, which reads the state that results. In the other
        // order the label would offer the press that was just made.
        settings.SetActive(!settings.ActiveSelf());
        SetLabel(button, label());
    });
}

void DeleteDebug(GameObject& menu) {
    // Each menu passes its own owner, so the other menu is not told to go. The overlay is switched
    // off first, as the button that could hide it may go with the menu.
    InspectorField::Instance()->SetActive(false);
    menu.Destroy();
}

}  // namespace

void OvloDebugFlagsInspecterUtil::EasyButton(Ref<Button> button, std::string title,
                                             ParametersDel<Ref<Button>, std::string> onClick) {
    SetLabel(button, title);
    // Button and title are captured by value, because the listener outlives this call. It passes
    // on the title given here, not the label shown at the time of the press.
    button->onClick.AddListener([=] { onClick(button, title); });
    button->SetActive(true);
}

Ref<GameObject> PlaceDebugPanel(std::string_view name, GameObject& parent) {
    const Ref<GameObject> panel =
        Resources::Load<Template>("Debug/" + std::string(name)).Instantiate(parent);
    // Init fills the dropdown and sets the first amount. Panels without this component need no
    // such step.
    if (const Ref<DebugTimeSkip> skip = panel->GetComponent<DebugTimeSkip>()) {
        skip->Init();
    }
    return panel;
}

void DebugSystem::OnCreated() {
    // The buttons start out hidden, and ShowDebugButtons flips them. Copies made by NewButton go
    // under this object and so share its visibility.
    m_DebugButtons->SetActive(false);
    AddButton("VideoPlay", [this] { PlayVideo(); });
    AddPanelButton("TimeSkip", "DebugTimeSkip");
    AddPanelButton("DaySkip", "DebugDaySkip");
    AddPanelButton("AddHanamaru", "DebugAddHanamaru");
    MakeMemoryButton(NewButton(), "isMemory \n ");
    AddPanelButton("slack send log", "DebugSlackLogSend");
    AddPanelButton("slack スクショ", "DebugSlackScreenShot");
    AddButton("delete debug", [this] { DeleteDebug(Owner()); });
}

Ref<Button> DebugSystem::NewButton() const {
    return m_ButtonTemplate->Owner().Clone(m_DebugButtons)->GetComponent<Button>();
}

void DebugSystem::AddButton(std::string label, NoParameterDel action) const {
    MakeButton(NewButton(), std::move(label), std::move(action));
}

void DebugSystem::AddPanelButton(std::string label, std::string panel) const {
    AddButton(std::move(label), [this, panel] {
        // Whatever its template says, it stands in the middle of the buttons, over the game.
        const Ref<GameObject> placed = PlaceDebugPanel(panel, Owner());
        placed->SetLocalPosition({0, 0});
        placed->scale = Vec2(1);
        Helper::ChangeLayerAll(placed, GameObject::UI_LAYER);
    });
}

void DebugSystem::PlayVideo() {
    adInitializer = VideoAdInitializer::ShopVideoInitializer();
    // Without an initializer the receiver is null too, and the press shows no video. Both are
    // members, so they live on after this call.
    adReceiver = adInitializer ? adInitializer->Create(*this) : nullptr;
    if (adReceiver) {
        adReceiver->LoadAndShow();
    }
}

void OvloDebugFlagsInspecter::OnStarted() {
    flags = StoredOrNew<OvloDebugFlags>();
    // The template itself stays out of sight; EasyButton activates each copy made from it.
    buttonTemplate->SetActive(false);
    context->SetActive(false);

    // This button goes under the owner, not under context. Inside context it would vanish with the
    // first fold, and nothing would be left to unfold the menu.
    const Ref<Button> fold = NewButton(Owner());
    fold->Owner().anchoredPosition.y += FOLD_BUTTON_LIFT;
    MakeSwitch(fold, "DEBUG:", [this] {
        context->SetActive(!context->ActiveSelf());
        return context->ActiveSelf();
    });
    MakeSwitch(NewButton(*context), "isTutorialSkip:", [this] {
        return flags->isTutorialSkip = !flags->isTutorialSkip;
    });
    // Placed under context, this panel is hidden when the menu folds, unlike the log panel below,
    // which hangs under the owner.
    AddButton("TimeSkip:", [this] { PlaceDebugPanel("DebugTimeSkip", *context); });
    AddButton("UserDelete", &UserPrefs::DeleteAll);
    MakeMemoryButton(NewButton(*context), "isMemory:");
    AddButton("slack send log:", [this] { PlaceDebugPanel("DebugSlackLogSend", Owner()); });
    AddButton("StopLogCapture", [] { MemoryLogHandler::Instance()->StopCapture(); });
    AddButton("delete debug", [this] { DeleteDebug(Owner()); });
}

Ref<Button> OvloDebugFlagsInspecter::NewButton(GameObject& parent) const {
    return buttonTemplate->Owner().Clone(parent)->GetComponent<Button>();
}

void OvloDebugFlagsInspecter::AddButton(std::string title, NoParameterDel action) const {
    MakeButton(NewButton(*context), std::move(title), std::move(action));
}

void OvloDebugFlagsInspecter::MakeSwitch(Ref<Button> button, std::string title,
                                         ReturnBoolDel flip) {
    EasyButton(button, std::move(title), [flip](Ref<Button> self, std::string name) {
        // The state is added to the original title, so it replaces the last one instead of piling
        // up: "DEBUG:" becomes "DEBUG:True", then "DEBUG:False".
        SetLabel(self, name + (flip() ? "True" : "False"));
    });
}

}  // namespace Ovlo
