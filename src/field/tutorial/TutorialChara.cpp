/*
 * Plays the close-up's listed animations with their effects: Init notes the first entry's name as
 * the resting one, AnimeChage starts another, and the clip's last event leads back to the first
 * through OnTapAniEnd.
 */
#include "field/tutorial/TutorialChara.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "field/effects/EffectFactory.h"

namespace Ovlo {

const RegisterComponents<TutorialChara> registered;

namespace {
constexpr float SCALE_ON_UI = 100;
}

void TutorialChara::Init() {
    Owner().SetLocalPosition({0, 0});
    Owner().scale = Vec2(SCALE_ON_UI);
    aniName = m_AnimaData.empty() ? "" : m_AnimaData.front().Name;
}

void TutorialChara::AnimeChage(std::string_view name) {
    const auto data = std::ranges::find(m_AnimaData, name, &CharaAnimaData::Name);
    if (name != aniName && data != m_AnimaData.end()) {
        PlayAni(*data);
    }
}

void TutorialChara::PlayAni(const CharaAnimaData& data) {
    // An entry without a state name is skipped before the effect is touched, so the present effect
    // stays with the present animation.
    if (data.AnimaName.empty()) {
        return;
    }
    EffectFactory::GiveBack(effect);
    m_Effect->SetActive(true);
    effect = EffectFactory::Show(data.EffectName, m_Effect);
    m_Animator->CrossFade(data.AnimaName, 0);
}

void TutorialChara::OnTapAniEnd() {
    if (!m_AnimaData.empty()) {
        PlayAni(m_AnimaData.front());
    }
}

}  // namespace Ovlo
