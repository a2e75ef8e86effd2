#include "ui/WindowViewBase.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<WindowViewBase, WindowAniEvent, AniEvent> registered;

void WindowViewBase::Init(GameObject& content) {
    animator = content.GetComponent<Animator>();
}

void WindowViewBase::PlayOpenAni() {
    SetAnimatorEnabled(true);
    animator->Play("PopupOpen");
}

void WindowViewBase::PlayCloseAni() {
    // An open that was cut short has left the animator off, and the close would never end.
    SetAnimatorEnabled(true);
    animator->Play("PopupClose");
}

void WindowViewBase::SetAnimatorEnabled(bool isEnabled) {
    animator->SetEnabled(isEnabled);
}

}  // namespace Ovlo
