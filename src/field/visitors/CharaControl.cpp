/*
 * Loads a character and drives its animations, effects, accessories, balloon and taps.
 * GetActionList finds the fitting rows, PlayOneOf picks one at random, and PlayAni swaps the old
 * effect and accessories for the new clip. A tap turns the collider off and goes to the owner.
 * PlayTapAnimation then stores the bonus and the state for OnTapAniEnd, which a clip event calls
 * without arguments, to show the bonus and take taps again. Init has to run before any of this, as
 * it finds the animator and the effects' parent.
 */
#include "field/visitors/CharaControl.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/animation/Clip.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/scene/ComponentType.h"
#include "field/effects/EffectFactory.h"
#include "field/visitors/CharaAttachments.h"
#include "field/visitors/GetInteractiveAnime.h"
#include "foundation/ExUtility.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"
#include "sound/SoundManager.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

using namespace AssetBundlePathHandler;

const RegisterComponents<CharaControl> registered;

namespace {

constexpr const char* ANIMATION_IDLE = "Idel";
constexpr const char* EFFECT_PARENT_NAME = "Effect";
constexpr const char* EFFECT_NAME_SERIF = "Serif";
constexpr const char* EFFECT_NAME_GET_HANAMARU = "GetHanamaruAnim";
constexpr const char* EFFECT_NAME_NO_ANI = "emotion_flower";
constexpr float NO_ANI_SECONDS = 3;
constexpr float POPUP_SCALE_ON_UI = 1.7f;
// On a window the character is drawn larger than its bonus, which therefore starts this much
// higher, in the character's own units, to float up clear of the ears, the leaf and the hat.
constexpr float POPUP_RISE_ON_UI = 0.6f;

void SetWorldScale(GameObject& object, float scale) {
    // Inside a window that has yet to pop up, everything has no size.
    if (const float now = object.WorldScale().x; now != 0) {
        // An object seen at 2 that should be seen at 1 has its own scale halved. Only x is
        // measured, and one factor serves both axes, so the proportions stay.
        object.scale *= scale / now;
    }
}

void ForbidInput(bool isForbidden) {
    if (const Ref<BaseUIManager> windows = BaseUIManager::Instance()) {
        windows->ForbidAllPlayerUIInput(isForbidden);
    }
}

}  // namespace

Ref<CharaControl> CharaControl::Create(int charaId, Ref<GameObject> parent) {
    return Helper::GetComponent<CharaControl>(
        AssetBundleLoader().GetSceneObject(Format(CHARA_PREFAB_BUNDLE_NAME, charaId),
                                           Format(CHARA_PREFAB_ASSET_NAME, charaId), parent));
}

Ref<CharaControl> CharaControl::CreateOnUI(int charaId, Ref<GameObject> parent) {
    const Ref<CharaControl> chara = Create(charaId, parent);
    if (chara) {
        chara->InitOnUI(charaId);
    }
    return chara;
}

void CharaControl::Init() {
    isDragNum = LOOSE_TAP;
    m_IsCommonAni = true;
    m_Animator = GetComponent<Animator>();
    m_Skeleton = GetComponent<Skeleton>();
    m_EffectParent = Owner().FindDescendant(EFFECT_PARENT_NAME);
}

void CharaControl::InitOnField(CharaParameter para, Ref<Animator> goodsAnimator,
                               NoParameterDel onTap, ParameterDel<NoParameterDel> ontapEnd) {
    // Stored first, because SitOnGoods picks the idle by the id and the goods, and PlaySerifAnime
    // reads the state. The balloon also has to exist before PlaySerifAnime can show it.
    parameter = std::move(para);
    Init();
    SitOnGoods(goodsAnimator, false);
    CreateSerif();
    PlaySerifAnime();
    OnCharaTapAniEnd = std::move(ontapEnd);
    OnCharaTap = std::move(onTap);
}

void CharaControl::InitOnUI(int charaId) {
    Init();
    // Only the id is given, so the state is Normal and there are no goods. With the goods'
    // animator, the balloon and the bonus handler emptied as well, the methods shared with the
    // field pass over those parts.
    parameter = {charaId};
    m_GoodsAnimator = nullptr;
    m_Serif = nullptr;
    OnCharaTapAniEnd = nullptr;
    Owner().SetLocalPosition({0, 0});
    Owner().scale = m_ScaleOnUI;
    SetTappable(false);
    Helper::ChangeLayerAll(Owner(), GameObject::UI_LAYER);
}

void CharaControl::CreateSerif() {
    m_Serif = Helper::GetComponent<SerifControl>(ShowEffect(EFFECT_NAME_SERIF));
    if (m_Serif) {
        // A fixed world scale gives the balloon the same size on characters whose `m_Scale`
        // differs.
        SetWorldScale(m_Serif->Owner(), 1);
        m_Serif->Init([this] { OnTapEvent(); });
    }
}

void CharaControl::OnChangeGoods(GoodsMasterData data, Ref<Animator> goodsAnimator) {
    parameter.GoodsData = std::move(data);
    SitOnGoods(goodsAnimator, true);
}

void CharaControl::SitOnGoods(Ref<Animator> goodsAnimator, bool isChange) {
    m_GoodsAnimator = goodsAnimator;
    Owner().SetLocalPosition(m_Postion);
    Owner().scale = m_Scale;
    PlayObjAnimation(ANIMATION_IDLE);
    PlayIdelAnimation(isChange);
}

CharaControl::Actions CharaControl::GetActionList(ActionType type, int category,
                                                  int goodsID) const {
    // Of several groups for one character, the last is the one that counts.
    const std::vector<CharacterActionList> groups =
        MasterRows<CharacterActionMasterDataList>(parameter.Id);
    if (groups.empty()) {
        return {};
    }
    Actions found;
    for (const CharacterActionMasterData& row : groups.back().list) {
        if (row.action_type == int(type) && row.category == category && row.goods_id == goodsID) {
            found.push_back(row);
        }
    }
    // Without a row for these goods it asks again with goods 0: category 3 with goods 31 falls
    // back to category 3 with goods 0. That second call cannot recurse further, as its goods id is
    // 0.
    return found.empty() && goodsID != 0 ? GetActionList(type, category) : found;
}

bool CharaControl::PlayOneOf(const Actions& actions, bool isChange) {
    // An empty list leaves the present animation alone, and the result tells the caller to fall
    // back: to the common idle, or to ending the tap at once.
    if (!actions.empty()) {
        PlayAni(ExUtility::RandomHit(actions), isChange);
    }
    return !actions.empty();
}

void CharaControl::PlayIdel() {
    PlayIdelAnimation(false);
    SetTappable(true);
}

void CharaControl::PlayIdelAnimation(bool isChange) {
    const GoodsMasterData& goods = parameter.GoodsData;
    // This decides what a later tap does: PlayTapAnimation plays a clip over a common idle, but
    // leaves an idle for the goods running. If neither the goods nor their category have a row,
    // the common idle plays after all, and the flag has to follow.
    m_IsCommonAni = goods.category == 0 || goods.id == 0;
    if (!PlayOneOf(GetActionList(ActionType::Idle, goods.category, goods.id), isChange)) {
        m_IsCommonAni = true;
        PlayOneOf(GetActionList(ActionType::Idle), isChange);
    }
}

void CharaControl::PlayAni(const CharacterActionMasterData& ani, bool isChange) {
    // The old accessories and effect go before the clip starts, so that what its events add, as
    // through AddAccessoryByGoods, is not cleared along with them.
    RemoveAccessory();
    EffectFactory::GiveBack(effect);
    effect = ShowEffect(ani.effect_name);
    isChange ? m_Animator->CrossFade(ani.AniName(), 0) : m_Animator->Play(ani.AniName());
}

void CharaControl::PlayObjAnimation(std::string_view aniName) {
    // The wanted state may be the current one or the one being faded to. In both cases the goods
    // are left alone, so that their animation does not start over.
    if (m_GoodsAnimator && m_GoodsAnimator->CurrentState().name != aniName &&
        m_GoodsAnimator->NextState().name != aniName) {
        m_GoodsAnimator->CrossFade(aniName, 0);
    }
}

void CharaControl::OnChangeState(CharaState state) {
    // The exchange stores the new state and yields the old one, so reporting the same state twice
    // does not replay the balloon.
    if (std::exchange(parameter.State, state) != state) {
        PlaySerifAnime();
    }
}

void CharaControl::PlaySerifAnime() {
    if (parameter.State == CharaState::Normal) {
        SetActiveSerif(false);
    } else if (m_Serif) {
        m_Serif->PlayIn(parameter.State);
    }
}

void CharaControl::SetActiveSerif(bool) {
    if (m_Serif) {
        m_Serif->SetActive(false);
    }
}

void CharaControl::PlayTapToUI() {
    if (m_Serif) {
        m_Serif->PlayOut();
    }
}

void CharaControl::OnTapEvent() {
    // Taps go off before the owner is told. The owner may answer with a PlayTapAnimation that ends
    // at once and turns them on again, and doing this afterwards would leave the character deaf to
    // taps.
    SetTappable(false);
    OnCharaTap();
}

void CharaControl::PlayTapAnimation(bool isBonus, std::optional<Item> bonus) {
    m_Bonus = isBonus ? bonus : std::nullopt;
    m_StateOnTap = isBonus ? CharaState::GetCoin : CharaState::Normal;
    // A bonus tap blocks input here, and the callback that OnTapAniEnd hands to the popup lifts
    // the block.
    ForbidInput(isBonus);
    PlayTapToUI();
    if (!m_IsCommonAni) {
        return OnTapOnlyEffect(m_StateOnTap);
    }
    PlayObjAnimation(ANIMATION_IDLE);
    // The clip's last event ends the tap. Without a clip, nothing else would.
    if (!PlayOneOf(GetActionList(isBonus ? ActionType::BonusTap : ActionType::PlainTap), true)) {
        OnTapAniEnd();
    }
}

void CharaControl::OnTapOnlyEffect(CharaState state) {
    if (state == CharaState::Normal) {
        // The flowers stay out of `effect`, which belongs to the idle still running. A timer gives
        // them back after three seconds, while the tap itself ends right below.
        const Ref<GameObject> flowers = ShowEffect(EFFECT_NAME_NO_ANI);
        Timer::After(this, NO_ANI_SECONDS, [flowers] { EffectFactory::GiveBack(flowers); });
    }
    OnTapAniEnd();
}

void CharaControl::OnTapAniEnd() {
    if (m_StateOnTap == CharaState::GetCoin) {
        PlayEffect_GetHanamaru(
            m_Bonus, CharaState::GetCoin, [] { ForbidInput(false); }, true);
    }
    // The tap's clip replaced a common idle, so a new one has to start. An idle for the goods was
    // not interrupted and needs only its taps back. Neither waits for the bonus to finish
    // floating.
    m_IsCommonAni ? PlayIdel() : SetTappable(true);
}

void CharaControl::PlayEffect_GetHanamaru(std::optional<Item> bonus, CharaState state,
                                          NoParameterDel callback, bool isInteractive) {
    const auto popup = Helper::GetComponent<GetInteractiveAnime>(
        bonus ? ShowEffect(EFFECT_NAME_GET_HANAMARU) : nullptr);
    // Without a bonus or a popup the callback still has to run, as the input block of a bonus tap
    // hangs on it.
    if (!popup) {
        return callback();
    }
    // Any state but GetCoin counts as a window: the popup is then shown at 1.7 instead of 1, and
    // starts 0.6 higher.
    const bool isOnUI = state != CharaState::GetCoin;
    SetWorldScale(popup->Owner(), isOnUI ? POPUP_SCALE_ON_UI : 1);
    if (isOnUI) {
        popup->Owner().SetLocalPosition({0, POPUP_RISE_ON_UI});
    }
    popup->Init(*bonus, [self = Ref(this), callback, isInteractive] {
        // The character may be gone by the time the popup ends, and the callback then runs
        // directly. Otherwise the owner's handler is given it and has to call it, or input stays
        // blocked after a bonus tap.
        if (isInteractive && self && self->OnCharaTapAniEnd) {
            self->OnCharaTapAniEnd(callback);
        } else {
            callback();
        }
    });
}

void CharaControl::PlayCharaUpAnimation(CharaState state) {
    // For other states, or without a matching row, the present animation goes on.
    if (state == CharaState::Message) {
        PlayOneOf(GetActionList(ActionType::Message), true);
    } else if (state == CharaState::Question) {
        PlayOneOf(GetActionList(ActionType::Question), true);
    }
}

void CharaControl::PlayLoginAnimation() {
    if (PlayOneOf(GetActionList(ActionType::Login), true)) {
        SoundManager::Instance()->PlaySE(SE::SE_012);
    }
}

void CharaControl::SetCallbackOnAniEnd(NoParameterDel callback) {
    if (!m_Animator) {
        return callback();
    }
    StartRoutine(WaitForAniEnd(callback));
}

Routine CharaControl::WaitForAniEnd(NoParameterDel callback) {
    // One frame passes first, so that the state read below is the animation just started and not
    // the one before it.
    co_await NextFrame();
    // An animator that has gone will never end its state, and nobody is told.
    if (!m_Animator) {
        co_return;
    }
    const std::string playing(m_Animator->CurrentState().name);
    // A state that hands on to itself, or an animator switched off, would never reach its end.
    const double giveUp = Time::GameTime() + Clip::LONGEST;
    co_await WaitUntil([&] {
        if (!m_Animator || Time::GameTime() >= giveUp) {
            return true;
        }
        const Animator::StateInfo now = m_Animator->CurrentState();
        // Over means that another state has taken its place or that it has played through once:
        // two seconds of a four-second clip give 0.5, and the wait goes on. A state without a name
        // is not waited for.
        return playing.empty() || now.name != playing || now.normalizedTime >= 1;
    });
    if (m_Animator) {
        callback();
    }
}

Ref<GameObject> CharaControl::ShowEffect(const std::string& name) {
    // An effect under a parent that is switched off would not be seen.
    if (m_EffectParent) {
        m_EffectParent->SetActive(true);
    }
    return EffectFactory::Show(name, m_EffectParent);
}

Ref<GameObject> CharaControl::ShowEffect(const std::string& name, float worldScale) {
    const Ref<GameObject> shown = ShowEffect(name);
    if (shown) {
        SetWorldScale(*shown, worldScale);
    }
    return shown;
}

void CharaControl::SetActiveEffect(float isActive) {
    if (effect) {
        // Clip events pass a number: exactly 1 shows the effect, and any other value hides it.
        effect->SetActive(isActive == 1);
    }
}

void CharaControl::CharaReset() {
    // The reference is emptied as well, so that the next PlayAni does not give the same object
    // back twice.
    EffectFactory::GiveBack(std::exchange(effect, nullptr));
    SetTappable(true);
}

void CharaControl::SetTappable(bool isTappable) {
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>()) {
        collider->SetEnabled(isTappable);
    }
}

void CharaControl::AddAccessory(const std::string& name) {
    const Ref<GameObject> accessory =
        AssetBundleLoader().GetSceneObject(CHARA_ACCESSORY_BUNDLE_NAME, name + ".prefab", Owner());
    if (!accessory) {
        return;
    }
    // An accessory without bones to follow simply stays a child of the character. It is listed
    // either way, so that RemoveAccessory finds it.
    if (const Ref<AttachmentBone> bones = accessory->GetComponent<AttachmentBone>()) {
        bones->Init(m_Skeleton);
    }
    accessorys.push_back(accessory);
}

void CharaControl::AddAccessoryByGoods() {
    if (parameter.GoodsData.id != 0) {
        AddAccessory(Format(CHARA_ACCESSORY_ASSET_NAME, parameter.GoodsData.id));
    }
}

void CharaControl::RemoveAccessory() {
    // The list is emptied before its objects are destroyed, so it does not keep hold of them, and
    // a second call finds nothing to do.
    for (const Ref<GameObject>& accessory : std::exchange(accessorys, {})) {
        accessory->Destroy();
    }
}

}  // namespace Ovlo
