/*
 * Plays a balloon in and out by animation and passes taps on; Init must come first, as it fetches
 * the animator without which neither animation plays.
 */
#include "shop/ads/SerifAdControl.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<SerifAdControl> registered;

void SerifAdControl::Init(NoParameterDel onTap) {
    m_Animator = GetComponent<Animator>();
    SetActive(false);
    m_OnTapDel = std::move(onTap);
    isTap = false;
    // Undoes the owner's scale: an offset of 30 at scale 2 is set to 15 and appears as 30. It
    // starts from the template each time, so repeated calls do not add up.
    if (const float scale = Owner().scale.x; scale != 0) {
        m_SerifPostion->SetLocalPosition(templatePosition / scale);
    }
}

void SerifAdControl::PlayIn() {
    if (m_Animator) {
        SetActive(true);
        m_Animator->Play(ANIME_IN);
    }
}

void SerifAdControl::PlayOut() {
    // Does not restart an exit that is already the current state.
    if (m_Animator && m_Animator->CurrentState().name != ANIME_OUT) {
        m_Animator->Play(ANIME_OUT);
    }
}

void SerifAdControl::OnTap() {
    if (isTap) {
        return;
    }
    // Blocks only taps that arrive while the handler runs; it is cleared afterwards.
    isTap = true;
    PlayOut();
    m_OnTapDel();
    isTap = false;
}

}  // namespace Ovlo
