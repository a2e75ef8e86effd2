/*
 * Turns taps into events for controls that are interactable, and tints a control while it is
 * pressed or switched off.
 */
#include "engine/widgets/Button.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/Canvas.h"

namespace Ovlo {

const RegisterComponents<Button, Toggle> registered;

bool Selectable::IsInteractable() const {
    for (Ref<GameObject> at = Owner(); at && interactable; at = at->Parent()) {
        if (const auto group = at->GetComponent<CanvasGroup>(); group && !group->interactable) {
            return false;
        }
    }
    // Reached with the own flag false, or at the root without meeting a group that forbids it.
    return interactable;
}

void Selectable::OnStage(Staging& staging) {
    // Being disabled wins over being pressed.
    if (!interactable || isPressed) {
        staging.placement.tint =
            staging.placement.tint * (interactable ? pressedTint : disabledTint);
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Toggle::SetIsOn(bool value) {
    // Setting the value it already has raises nothing, so a listener may set it back without a
    // loop.
    if (value != isOn) {
        SetIsOnWithoutNotify(value);
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (onMark) {
        onMark->SetActive(isOn);
    }
    if (offMark) {
        offMark->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

}  // namespace Ovlo
