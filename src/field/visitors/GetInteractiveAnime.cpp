/*
 * Shows a gained bonus with its amount, runs one of two animations and returns the object to the
 * factory afterwards. Init sorts the bonus into currency or item, and that choice settles both
 * which widgets are filled and which animation plays. The callback handed to Init stays in the
 * member until OnAnimeEnd takes it out, so Init has to come first in each round.
 */
#include "field/visitors/GetInteractiveAnime.h"

#include "content/IconLoadUtility.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "field/effects/EffectFactory.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<GetInteractiveAnime> registered;

namespace {

constexpr const char* TEXT_HANAMARU_ICON = "<sprite name=\"HanamaruRed\">";
constexpr const char* TEXT_HANAMARU_GOLD_ICON = "<sprite name=\"HanamaruGold\">";
constexpr const char* TEXT_VALUE = "+{0}";
constexpr const char* ANIME_NAME_HANAMERU = "GetHanamaru";
constexpr const char* ANIME_NAME_ITEM = "GetItem";

}  // namespace

void GetInteractiveAnime::Init(const Item& bonus, NoParameterDel callback) {
    AnimeEndCallback = std::move(callback);
    // Each animation shows what it needs of these.
    m_ValueText->SetActive(false);
    m_Value_Item_tem->SetActive(false);
    m_ItemIcon->SetActive(false);

    const std::string amount = Format(TEXT_VALUE, bonus.obj_value);
    const bool isGold = bonus.m_Kind() == ObjKind::HANAMARU_GOLD;
    const bool isCurrency = isGold || bonus.m_Kind() == ObjKind::HANAMARU;
    // A gold bonus of 5 puts the gold sprite tag and "+5" into one label. Other kinds need an icon
    // looked up by kind and id, so their amount goes to the second label.
    if (isCurrency) {
        m_ValueText->text = (isGold ? TEXT_HANAMARU_GOLD_ICON : TEXT_HANAMARU_ICON) + amount;
    } else {
        m_ItemIcon->sprite = IconLoadUtility::GetIconImage(bonus.m_Kind(), bonus.obj_id);
        m_Value_Item_tem->text = amount;
    }
    SetActive(true);
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->Play(isCurrency ? ANIME_NAME_HANAMERU : ANIME_NAME_ITEM);
    }
    SoundManager::Instance()->PlaySE(SE::SE_010);
}

void GetInteractiveAnime::OnAnimeEnd() {
    // The member is emptied before the call, so a pooled object keeps nothing that the callback
    // captured.
    std::exchange(AnimeEndCallback, nullptr)();
    EffectFactory::GiveBack(Owner());
}

}  // namespace Ovlo
