/*
 * Runs the tap areas of tables, goods slots and the goods themselves. Tables and slots get their
 * callbacks through Init, which has to run before the first tap; after that, colliders and
 * pictures are switched as the state changes. A table calls back at once, whereas an unlocked slot
 * first shows a delivery picture for half a second. Each table or slot has one sparkle timer, and
 * the newest request for it decides when the sparkle ends.
 */
#include "field/spaces/TapSpaces.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "model/player/UserPrefs.h"
#include "sound/SoundManager.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

const RegisterComponents<DishTapSpace, GoodsTapSpace, TapGoodsEvent> registered;

namespace {

constexpr float SPARKLE_SECONDS = 2;
constexpr float WAIT_TIME_FOR_EFFECT_OFF = 5;
constexpr float DELIVERY_SECONDS = 0.5f;
constexpr const char* TEXT_LIMIT = "のこり{0}分";
constexpr const char* TEXT_LIST_DISH = "のこり0分";
constexpr const char* CLICK_ANI_CLICK = "Click";
constexpr const char* CLICK_ANI_IDEL = "Idel";
constexpr int CLICK_LAYER = 1;

}  // namespace

void TapSpaceBase::Sparkle(SE sound) {
    SoundManager::Instance()->PlaySE(sound);
    m_Effect->SetActive(true);
    HideSparkleAfter(SPARKLE_SECONDS);
}

void TapSpaceBase::HideSparkleAfter(float seconds) {
    // Without this, an older timer would cut a new sparkle short: with sparkles at 0 s and 1.5 s,
    // the light would go out at 2 s instead of 3.5 s.
    sparkleTimer.Dispose();
    sparkleTimer = Timer::After(this, seconds, [this] { m_Effect->SetActive(false); });
}

void DishTapSpace::Init(FieldType type, bool isUnlock, NoParameterDel onTap) {
    // Type 1 takes picture 0. Type 0 wraps round to a huge index and so, like a type past the end
    // of the list, gets no picture.
    const std::size_t picture = std::size_t(type) - 1;
    m_Skin->sprite = picture < m_PicDishSpace.size() ? m_PicDishSpace[picture] : nullptr;
    m_OnTapEvent = std::move(onTap);
    m_IsUnlock = isUnlock;
    m_Effect->SetActive(false);
    m_SkinNoDish->SetActive(false);
}

void DishTapSpace::UpdateLimit(bool isActive, int minute) {
    m_ObjLimit->SetActive(isActive && !UserPrefs::IsTutorial());
    m_TxtLimit->text = minute > 0 ? Format(TEXT_LIMIT, minute) : TEXT_LIST_DISH;
}

void DishTapSpace::EffectOff() {
    HideSparkleAfter(WAIT_TIME_FOR_EFFECT_OFF);
}

void DishTapSpace::UnlockSpace() {
    m_IsUnlock = true;
    SetActiveSkinNoDish(true);
}

void DishTapSpace::OnTapEvent() {
    if (!m_IsUnlock) {
        return;
    }
    BaseUIManager::Instance()->ForbidAllPlayerUIInput(true);
    m_OnTapEvent();
    BaseUIManager::Instance()->ForbidAllPlayerUIInput(false);
}

void GoodsTapSpace::Init(bool isLock, IntParameterDel onTapEvent,
                         NoParameterDel onTapEventForLock) {
    m_IsLock = isLock;
    m_OnTapEvent = std::move(onTapEvent);
    m_OnTapEventForLock = std::move(onTapEventForLock);
    StopTap();
}

void GoodsTapSpace::SetActiveTapEvent(int goodsID, bool isActive) {
    m_TargetGoodsID = goodsID;
    if (!m_IsLock) {
        m_SkinOnUnlock->sprite = isActive ? m_UnlockPict : m_LockPict;
        m_SkinOnUnlock->SetActive(true);
    }
    // A locked slot takes no taps during placement, so it cannot be bought until StopTap turns its
    // collider on again.
    m_Collider->SetEnabled(isActive && !m_IsLock);
    EffectOff();
}

void GoodsTapSpace::StopTap() {
    m_Collider->SetEnabled(m_IsLock);
    m_SkinOnUnlock->SetActive(false);
    m_SkinOnLock->SetActive(m_IsLock);
}

void GoodsTapSpace::UnlockSpace() {
    m_IsLock = false;
    StopTap();
}

void GoodsTapSpace::OnTapEvent() {
    BaseUIManager::Instance()->ForbidAllPlayerUIInput(true);
    if (m_IsLock) {
        return m_OnTapEventForLock();
    }
    m_Collider->SetEnabled(false);
    m_PictWrennet->SetActive(true);
    Timer::After(this, DELIVERY_SECONDS, [this] {
        m_PictWrennet->SetActive(false);
        // Should the server turn the goods down, the player may try this slot again.
        m_Collider->SetEnabled(true);
        // The id is read when the timer fires, so it is the one last given to SetActiveTapEvent,
        // even if that came after the tap.
        m_OnTapEvent(m_TargetGoodsID);
    });
}

void TapGoodsEvent::Init(bool isChara) {
    isDragNum = LOOSE_TAP;
    if (!goodsAnimator || !colliderTap) {
        return;
    }
    // Goods that a visitor is using start with their own taps off.
    SetActiveTapEvent(!isChara);
    goodsAnimator->Play(CLICK_ANI_IDEL, CLICK_LAYER);
}

void TapGoodsEvent::SetActiveTapEvent(bool isActive) {
    if (colliderTap) {
        colliderTap->SetEnabled(isActive);
    }
}

void TapGoodsEvent::PlayIdel(bool isActiveCollider) {
    if (!goodsAnimator || !colliderTap) {
        return;
    }
    goodsAnimator->Play(CLICK_ANI_IDEL);
    SetActiveTapEvent(isActiveCollider);
}

void TapGoodsEvent::OnTapEvent() {
    if (goodsAnimator) {
        goodsAnimator->Play(CLICK_ANI_CLICK, CLICK_LAYER);
    }
}

}  // namespace Ovlo
