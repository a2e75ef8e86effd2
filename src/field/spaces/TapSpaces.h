#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Collider2D.h"
#include "engine/widgets/Label.h"
#include "field/TapUIHandler.h"
#include "foundation/Delegates.h"
#include "model/field/FieldData.h"
#include "sound/SoundIds.h"

namespace Ovlo {

/// What a table and a slot share: a tap area, and a sparkle for what has just been set out.
class TapSpaceBase : public TapUIHandler {
protected:
    void OnCreated() override { isDragNum = LOOSE_TAP; }
    void Sparkle(SE sound);
    void HideSparkleAfter(float seconds);

    Ref<Collider2D> m_Collider;
    Ref<GameObject> m_Effect;

private:
    Subscription sparkleTimer;

    OVLO_DESCRIBE(TapSpaceBase, (TapUIHandler), m_Collider, m_Effect)
};

/// A table, with its empty plate and the minutes that its dish has left.
class DishTapSpace : public TapSpaceBase {
public:
    void Init(FieldType type, bool isUnlock, NoParameterDel onTap);
    /// The tutorial never shows the minutes.
    void UpdateLimit(bool isActive, int minute);
    void EffectOn() { Sparkle(SE::SE_RECIPE_SETUP); }
    void EffectOff();
    void UnlockSpace();
    /// A locked table never shows it.
    void SetActiveSkinNoDish(bool isActive) { m_SkinNoDish->SetActive(isActive && m_IsUnlock); }
    void Restart() { m_Collider->SetEnabled(true); }
    void StopTap() { m_Collider->SetEnabled(false); }
    void OnTapEvent() override;

private:
    Ref<GameObject> m_SkinNoDish;
    /// Indoors, outdoors.
    std::vector<Sprite> m_PicDishSpace;
    Ref<SpriteRenderer> m_Skin;
    Ref<GameObject> m_ObjLimit;
    Ref<Label> m_TxtLimit;
    NoParameterDel m_OnTapEvent;
    bool m_IsUnlock = false;

    OVLO_DESCRIBE(DishTapSpace, (TapSpaceBase), m_SkinNoDish, m_PicDishSpace, m_Skin, m_ObjLimit,
                  m_TxtLimit)
};

/// A slot's own pictures. It takes taps while it is locked, and while goods may be put on it.
class GoodsTapSpace : public TapSpaceBase {
public:
    /// `onTapEvent` is given the goods that are being placed.
    void Init(bool isLock, IntParameterDel onTapEvent, NoParameterDel onTapEventForLock);
    /// Enters placement mode; `isActive` is whether those goods may go here.
    void SetActiveTapEvent(int goodsID, bool isActive);
    /// Leaves it.
    void StopTap();
    void EffectOn() { Sparkle(SE::SE_GOODS_SETUP); }
    void EffectOff() { m_Effect->SetActive(false); }
    void UnlockSpace();
    /// Blocks all input, which the callbacks have to allow again.
    void OnTapEvent() override;

private:
    Sprite m_UnlockPict;
    Sprite m_LockPict;
    Ref<SpriteRenderer> m_SkinOnUnlock;
    Ref<GameObject> m_SkinOnLock;
    Ref<GameObject> m_PictWrennet;
    IntParameterDel m_OnTapEvent;
    NoParameterDel m_OnTapEventForLock;
    int m_TargetGoodsID = 0;
    bool m_IsLock = true;

    OVLO_DESCRIBE(GoodsTapSpace, (TapSpaceBase), m_UnlockPict, m_LockPict, m_SkinOnUnlock,
                  m_SkinOnLock, m_PictWrennet)
};

/// Goods that nobody is using wobble when they are tapped.
class TapGoodsEvent : public TapUIHandler {
public:
    void Init(bool isChara);
    void SetActiveTapEvent(bool isActive);
    void PlayIdel(bool isActiveCollider);
    void OnTapEvent() override;

private:
    /// Without either of these the goods stay still and take no taps.
    OptionalRef<Animator> goodsAnimator;
    OptionalRef<Collider2D> colliderTap;

    OVLO_DESCRIBE(TapGoodsEvent, (TapUIHandler), goodsAnimator, colliderTap)
};

}  // namespace Ovlo
