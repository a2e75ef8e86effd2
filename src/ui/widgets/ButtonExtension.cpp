/*
 * Implements a button with a cover and a click sound, a sound for plain buttons, and the ordering
 * of a strip of tabs. The button's cover has no state of its own: it is brought up to date
 * whenever someone asks whether the button can be pressed. The tabs mark the chosen button by
 * making it not interactable, which that same question then turns into a cover.
 */
#include "ui/widgets/ButtonExtension.h"

#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<ButtonExtension, ButtonSEPlayer, TabExtension> registered;

bool ButtonExtension::IsInteractable() const {
    const bool answer = Selectable::IsInteractable();
    ShowCover(!answer);
    return answer;
}

void ButtonExtension::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    if (SE_OnClick != SE_Button::None) {
        SoundManager::Instance()->PlaySE(SE(SE_OnClick));
    }
    OnClick.Invoke();
}

void ButtonExtension::OnDisabled() {
    Selectable::OnDisabled();
    // Set directly, without asking IsInteractable, so the cover shows whatever that would answer.
    ShowCover(true);
}

void ButtonExtension::OnLayout() {
    if (m_CoverOnDisabled) {
        // Called for its side effect on the cover; the answer is not needed.
        IsInteractable();
    }
}

void ButtonExtension::ShowCover(bool isShown) const {
    if (m_CoverOnDisabled) {
        m_CoverOnDisabled->SetActive(isShown);
    }
}

void ButtonSEPlayer::OnStarted() {
    GetComponent<Button>()->onClick.Subscribe(this,
                                              [this] { SoundManager::Instance()->PlaySE(se); });
}

void TabExtension::OnTabChanged(int index) {
    const int count = int(buttons.size());
    PlaceMiddle(count);
    for (int i = 0; i < count; ++i) {
        buttons[i]->interactable = i != index;
        // The other tabs are moved to 0 one after another, so they end up in reverse order: with
        // three tabs and index 1, the third lies below the first.
        buttons[i]->Owner().SetSiblingIndex(i == index ? count + 1 : 0);
    }
}

void TabExtension::OnTabChanged(Ref<ButtonExtension> button) {
    for (const Ref<ButtonExtension>& each : buttons) {
        each->interactable = each != button;
        each->Owner().SetSiblingIndex(each->interactable ? 2 : 0);
    }
    // Comes after the loop because the moves there shift middleObject; the chosen tab is at 0 by
    // now, so 1 is the place next to it.
    PlaceMiddle(1);
}

void TabExtension::PlaceMiddle(int position) const {
    if (middleObject && !buttons.empty()) {
        middleObject->SetSiblingIndex(position);
    }
}

}  // namespace Ovlo
