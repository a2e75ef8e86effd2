#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "field/TapUIHandler.h"
#include "field/visitors/SerifControl.h"
#include "model/master/MasterRows.h"
#include "model/player/Item.h"

namespace Ovlo {

struct CharaParameter {
    int Id = 0;
    CharaState State = CharaState::Normal;
    /// The goods that it sits on; an empty row for none.
    GoodsMasterData GoodsData = {};
};

/// A visitor, on the field or in a window. It picks its animations from the action table, wears
/// their effects and accessories, shows its balloon and its bonus, and reports taps to its owner.
class CharaControl : public TapUIHandler {
public:
    /// A new character, yet to be started. Empty when its content is not loaded.
    static Ref<CharaControl> Create(int charaId, Ref<GameObject> parent);

    // On the field.
    /// `ontapEnd` runs after a bonus has floated up, and is given what to call when it is done.
    void InitOnField(CharaParameter para, Ref<Animator> goodsAnimator, NoParameterDel onTap,
                     ParameterDel<NoParameterDel> ontapEnd);
    void OnChangeGoods(GoodsMasterData data, Ref<Animator> goodsAnimator);
    /// The balloon follows the state; `None` leaves it as it is.
    void OnChangeState(CharaState state);
    /// A bonus tap blocks all input until the bonus has been reported.
    void PlayTapAnimation(bool isBonus, std::optional<Item> bonus = std::nullopt);
    /// The balloon pops out, before a close-up.
    void PlayTapToUI();
    /// Only hides: it is a change of state that shows the balloon.
    void SetActiveSerif(bool isActive);
    void SetOnTapAniEnd(ParameterDel<NoParameterDel> onTapAniEnd) {
        OnCharaTapAniEnd = onTapAniEnd;
    }
    void OnTapEvent() override;

    // In a window. It stands still until it is told to play something.
    static Ref<CharaControl> CreateOnUI(int charaId, Ref<GameObject> parent);
    void InitOnUI(int charaId);
    void PlayCharaUpAnimation(CharaState state);
    void PlayLoginAnimation();
    /// Calls back when the animation that has just been started is over.
    void SetCallbackOnAniEnd(NoParameterDel callback);

    // Anywhere.
    /// Starts a new idle, and takes taps again.
    void PlayIdel();
    void PlayIdelAnimation(bool isChange);
    void PlayAni(const CharacterActionMasterData& ani, bool isChange);
    void PlayObjAnimation(std::string_view aniName);
    /// Floats the bonus up, twice as large unless the state is `GetCoin`, and then calls back.
    void PlayEffect_GetHanamaru(std::optional<Item> bonus, CharaState state,
                                NoParameterDel callback, bool isInteractive);
    /// Shows an effect of the pool on the character, at a size that does not depend on its own.
    Ref<GameObject> ShowEffect(const std::string& name, float worldScale);
    void AddAccessory(const std::string& name);
    void CharaReset();
    Ref<GameObject> EffectParent() const { return m_EffectParent; }

    // The events of its clips.
    void OnTapAniEnd();
    void SetActiveEffect(float isActive);
    void AddAccessoryByGoods();
    void RemoveAccessory();

private:
    enum class ActionType { Idle = 1, BonusTap, PlainTap, Message, Question, Login };
    using Actions = std::vector<CharacterActionMasterData>;

    void Init();
    void CreateSerif();
    void SitOnGoods(Ref<Animator> goodsAnimator, bool isChange);
    /// The rows for these very goods or, failing that, for their category.
    Actions GetActionList(ActionType type, int category = 0, int goodsID = 0) const;
    /// False when there is none to play.
    bool PlayOneOf(const Actions& actions, bool isChange);
    void PlaySerifAnime();
    void OnTapOnlyEffect(CharaState state);
    Ref<GameObject> ShowEffect(const std::string& name);
    void SetTappable(bool isTappable);
    Routine WaitForAniEnd(NoParameterDel callback);

    Vec2 m_Postion{0, 0};
    Vec2 m_Scale{1, 1};
    Vec2 m_ScaleOnUI{1, 1};

    CharaParameter parameter;
    Ref<Animator> m_Animator;
    Ref<Animator> m_GoodsAnimator;
    Ref<Skeleton> m_Skeleton;
    Ref<GameObject> m_EffectParent;
    Ref<SerifControl> m_Serif;
    /// These two belong to the action that is playing.
    Ref<GameObject> effect;
    std::vector<Ref<GameObject>> accessorys;
    /// False while the idle is one for the goods, which a tap does not interrupt.
    bool m_IsCommonAni = true;
    CharaState m_StateOnTap = CharaState::Normal;
    std::optional<Item> m_Bonus;
    NoParameterDel OnCharaTap;
    ParameterDel<NoParameterDel> OnCharaTapAniEnd;

    OVLO_DESCRIBE(CharaControl, (TapUIHandler), m_Postion, m_Scale, m_ScaleOnUI, OnTapAniEnd,
                  SetActiveEffect, AddAccessoryByGoods, RemoveAccessory)
};

}  // namespace Ovlo
