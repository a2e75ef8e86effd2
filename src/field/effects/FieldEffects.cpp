/*
 * Runs effects that last as long as one animation. Starting an effect switches its animator on,
 * and a routine waits for the state to finish before it calls the end handler. The cooking effect
 * picks its state by the number of materials and can be ended early, while the treasure effect is
 * run by calls from outside.
 */
#include "field/effects/FieldEffects.h"

#include <array>

#include "engine/animation/Clip.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "field/effects/EffectFactory.h"
#include "sound/SoundManager.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

const RegisterComponents<Effect_ExtensionField, Effect_MakingDish, EffGetTreasure> registered;

namespace {

constexpr const char* ANIME_NAME_MATERIAL1 = "IntoOneMaterialAni";
constexpr const char* ANIME_NAME_MATERIAL2 = "IntoTwoMaterialAni";
constexpr const char* ANIME_NAME_MATERIAL3 = "IntoThreeMaterialAni";
constexpr std::array COOKING_STATES{ANIME_NAME_MATERIAL1, ANIME_NAME_MATERIAL2,
                                    ANIME_NAME_MATERIAL3};

}  // namespace

void AnimatedUIEffect::Init(const UIEffectParameter* para) {
    UIEffectBase::Init(para);
    m_Animator->SetActive(false);
}

void AnimatedUIEffect::OnAniStart() {
    m_Animator->SetActive(true);
    StartRoutine(WaitForAnimation());
}

Routine AnimatedUIEffect::WaitForAnimation() {
    // Effect_MakingDish calls Play after starting this routine, so the wait lets the chosen state
    // begin before its progress is read.
    co_await NextFrame();
    // A state that hands on to itself, or an animator switched off, would never reach its end.
    const double giveUp = Time::GameTime() + Clip::LONGEST;
    co_await WaitUntil([this, giveUp] {
        return m_Animator->CurrentState().normalizedTime >= 1 || Time::GameTime() >= giveUp;
    });
    OnAniEnd();
}

void Effect_MakingDish::Init(const UIEffectParameter* para) {
    AnimatedUIEffect::Init(para);
    const auto* dish = dynamic_cast<const MakingDishEffectPara*>(para);
    // Without this reset, an effect used a second time would never end.
    hasEnded = false;
    m_DishIcon->sprite = dish ? dish->Dish : nullptr;
    countMaterial = dish ? dish->Materials.size() : 0;
    // With two materials and three icons, icons 0 and 1 are shown and icon 2 is hidden and loses
    // its sprite.
    for (std::size_t i = 0; i < m_MaterialIcons.size(); ++i) {
        m_MaterialIcons[i]->SetActive(i < countMaterial);
        m_MaterialIcons[i]->sprite = i < countMaterial ? dish->Materials[i] : nullptr;
    }
}

void Effect_MakingDish::OnAniStart() {
    // Without a state for this count the effect ends at once. Two materials play
    // COOKING_STATES[1].
    if (countMaterial < 1 || countMaterial > COOKING_STATES.size()) {
        return OnAniEnd();
    }
    AnimatedUIEffect::OnAniStart();
    m_Animator->Play(COOKING_STATES[countMaterial - 1]);
}

void Effect_MakingDish::OnAniEnd() {
    // The skip and the waiting routine can both arrive here; only the first starts the fade.
    if (std::exchange(hasEnded, true)) {
        return;
    }
    BaseUIManager::Instance()->FadeIn([self = Ref(this)] {
        // The jingle stops even if the effect is gone by then.
        SoundManager::Instance()->StopJingle();
        if (self) {
            self->UIEffectBase::OnAniEnd();
        }
    });
}

void EffGetTreasure::Init(Sprite icon, NoParameterDel callback, NoParameterDel callbackOnAni) {
    m_Icon->sprite = std::move(icon);
    callbackOnAniEnd = std::move(callback);
    callbackOnAnime = std::move(callbackOnAni);
}

void EffGetTreasure::OnAniEnd() {
    callbackOnAniEnd();
    EffectFactory::GiveBack(Owner());
}

}  // namespace Ovlo
