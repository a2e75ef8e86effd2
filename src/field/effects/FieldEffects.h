#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "ui/dialogs/ShowEffectWindow.h"

namespace Ovlo {

/// A window effect that is over when its animator has played one state.
class AnimatedUIEffect : public UIEffectBase {
public:
    void Init(const UIEffectParameter* para) override;
    void OnAniStart() override;

protected:
    Ref<Animator> m_Animator;

private:
    Routine WaitForAnimation();

    OVLO_DESCRIBE(AnimatedUIEffect, (Component), m_Animator)
};

/// A gust blows the mist off a slot that has been unlocked.
class Effect_ExtensionField : public AnimatedUIEffect {
    OVLO_DESCRIBE(Effect_ExtensionField, (AnimatedUIEffect))
};

struct ExtensionEffectPara : UIEffectParameter {
    explicit ExtensionEffectPara(NoParameterDel callback = nullptr) { CallbackOnAniEnd = callback; }

    std::string EffectName() const override {
        return std::string(Effect_ExtensionField::TYPE_NAME);
    }
};

/// One to three materials drop into the pot and the dish comes out. It ends behind a black screen,
/// which it leaves to its opener to clear.
class Effect_MakingDish : public AnimatedUIEffect {
public:
    void Init(const UIEffectParameter* para) override;
    void OnAniStart() override;
    void OnAniEnd() override;
    void OnClick_Skip() { OnAniEnd(); }

private:
    Ref<SpriteRenderer> m_DishIcon;
    std::vector<Ref<SpriteRenderer>> m_MaterialIcons;
    std::size_t countMaterial = 0;
    bool hasEnded = false;

    OVLO_DESCRIBE(Effect_MakingDish, (AnimatedUIEffect), m_DishIcon, m_MaterialIcons, OnClick_Skip)
};

struct MakingDishEffectPara : UIEffectParameter {
    std::string EffectName() const override { return std::string(Effect_MakingDish::TYPE_NAME); }

    std::vector<Sprite> Materials;
    Sprite Dish;
};

/// A treasure rises from its giver's paws. At its end the effect goes back to the pool by itself.
class EffGetTreasure : public Component {
public:
    /// `callbackOnAni` runs when the treasure is revealed, and `callback` at the end.
    void Init(Sprite icon, NoParameterDel callback, NoParameterDel callbackOnAni);
    void OnAniation() { callbackOnAnime(); }
    void OnAniEnd();

private:
    Ref<SpriteRenderer> m_Icon;
    NoParameterDel callbackOnAniEnd;
    NoParameterDel callbackOnAnime;

    OVLO_DESCRIBE(EffGetTreasure, (Component), m_Icon, OnAniation, OnAniEnd)
};

}  // namespace Ovlo
