/*
 * Shows a balloon with a picture chosen by character state, passes a tap on to its owner and plays
 * the balloon out. Init has to run first, since PlayIn and PlayOut do nothing without the animator
 * it finds. The collider decides whether taps arrive: PlayIn turns it on and a tap turns it off.
 */
#include "field/visitors/SerifControl.h"

#include "engine/input/Collider2D.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<SerifControl> registered;

namespace {

constexpr std::string_view ANIME_IN = "SerifIn";
constexpr std::string_view ANIME_OUT = "SerifOut";

}  // namespace

void SerifControl::Init(NoParameterDel onTap) {
    m_Animator = GetComponent<Animator>();
    m_OnTapDel = std::move(onTap);
    SetActive(false);
}

Sprite SerifControl::PictureOf(CharaState state) const {
    switch (state) {
    case CharaState::Message:
        return m_PicMessage;
    case CharaState::GetCoin:
        return m_PicGetCoin;
    case CharaState::Question:
        return m_PicQuestion;
    default:
        return nullptr;
    }
}

void SerifControl::PlayIn(CharaState state) {
    const Sprite picture = PictureOf(state);
    if (!m_Animator || !m_Skin || !picture) {
        return;
    }
    m_Skin->sprite = picture;
    SetActive(true);
    m_Animator->Play(ANIME_IN);
    SetTappable(true);
}

void SerifControl::PlayOut() {
    // Checking the current state keeps a repeated call from starting the out animation over.
    if (m_Animator && m_Animator->CurrentState().name != ANIME_OUT) {
        m_Animator->Play(ANIME_OUT);
    }
}

void SerifControl::OnTapEvent() {
    m_OnTapDel();
    // Stays off until the next PlayIn, so a second tap on the same showing isn't reported.
    SetTappable(false);
}

void SerifControl::SetTappable(bool isTappable) {
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>()) {
        collider->SetEnabled(isTappable);
    }
}

}  // namespace Ovlo
