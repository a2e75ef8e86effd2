/*
 * Keeps a field's table in line with its record. Creating the field object finds the tap area and
 * brings it up to date; after that, changes of dish, lock and visibility each refresh it.
 * Update_Space turns the end of the cooking into minutes, and a change of that number updates the
 * label. A tap first requests the shop's items and opens the recipes when the answer comes.
 */
#include "field/spaces/DishSpaceHandler.h"

#include "content/AssetBundlePathHandler.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "foundation/DateUtils.h"
#include "foundation/Helper.h"
#include "model/player/UserPrefs.h"
#include "model/shop/ShopInfos.h"
#include "server/endpoints/ShopEndpoints.h"
#include "shop/store/ShopWindow.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<DishSpaceHandler> registered;

namespace {
constexpr const char* TEXT_EXTENSION_DISH =
    "おにわのテーブルにも\nりょうりが置けるようになりました";
}

const char* DishSpaceHandler::FIELD_OBJ_PATH() const {
    return AssetBundlePathHandler::DISH_PREFAB_BUNDLE_NAME;
}

const char* DishSpaceHandler::TAP_SPACE_PATH() const {
    return AssetBundlePathHandler::TAP_SPACE_DISH_PREFAB_BUNDLE_NAME;
}

void DishSpaceHandler::Init(const FieldCookingInfo& data) {
    // Data() casts the record to DishSpaceData without a check, so it has to be created as that
    // type.
    SpaceHandlerBase::Init(std::make_unique<DishSpaceData>(data));
}

void DishSpaceHandler::CreateFieldObj() {
    SpaceHandlerBase::CreateFieldObj();
    // The tap area may be missing, which is why each later use tests m_TapSpace.
    m_TapSpace = Helper::GetComponent<DishTapSpace>(m_SpaceObj);
    if (m_TapSpace) {
        m_TapSpace->Init(Data().Type, !Data().IsLock().Get(), [this] { OpenRecipes(); });
    }
    RefreshTapSpace();
}

void DishSpaceHandler::SettingData() {
    SpaceHandlerBase::SettingData();
    Data().LimitLostDish().SubscribeToChanges(this,
                                              [this](int limit) { ChangeLimitLostDish(limit); });
}

void DishSpaceHandler::RefreshTapSpace() {
    if (m_TapSpace) {
        // A hidden table takes no taps. The skin for a bare table needs both a visible table and
        // dish id 0.
        Data().IsHide() ? m_TapSpace->StopTap() : m_TapSpace->Restart();
        m_TapSpace->SetActiveSkinNoDish(!Data().IsHide() && ObjID() == 0);
    }
    // The label also depends on the dish and on visibility, so it is updated here even when the
    // minutes are unchanged.
    ChangeLimitLostDish(Data().LimitLostDish().Get());
}

void DishSpaceHandler::ChangeLimitLostDish(int limit) {
    if (m_TapSpace) {
        m_TapSpace->UpdateLimit(!Data().IsHide() && ObjID() != 0, limit);
    }
}

void DishSpaceHandler::UpdateFieldObj(int dishID, const NoParameterDel& onEnd) {
    UpdateFieldObj(dishID);
    // Input is allowed last, so onEnd runs before the player can act again.
    onEnd();
    FieldUIManager::Instance()->ForbidAllPlayerUIInput(false);
}

void DishSpaceHandler::ChangeFieldObj(int objID) {
    SpaceHandlerBase::ChangeFieldObj(objID);
    RefreshTapSpace();
    // The effect marks a dish being set out; clearing the table, with id 0, goes without it.
    if (m_TapSpace && objID != 0) {
        m_TapSpace->EffectOn();
    }
}

void DishSpaceHandler::Update_Space() {
    // A hidden table, or one with nothing cooking, keeps its last number of minutes.
    const auto cooking = Data().IsHide() ? nullptr : StoredCooking(Data().Type);
    if (cooking && cooking->recipe_id != 0) {
        UpdateLimitLostDish(cooking->EndDate());
    }
}

void DishSpaceHandler::UpdateLimitLostDish(DateTime endDate) {
    const DateTime now = DateUtils::GetCurrentTime();
    // With 90 seconds left, one whole minute plus 1 gives 2; with 30 seconds left, 0 plus 1 gives
    // 1.
    Data().UpdateLimitLostDish(now >= endDate ? 0 : DishSpaceData::WholeMinutes(endDate - now) + 1);
}

void DishSpaceHandler::SetActiveSpace(bool isActive) {
    // The flag has to change first, because both calls below read it.
    Data().SetActiveHide(!isActive);
    RefreshTapSpace();
    Update_Space();
}

void DishSpaceHandler::ChangeSpaceUnLock(bool isLock) {
    if (isLock) {
        return;
    }
    if (m_TapSpace) {
        m_TapSpace->UnlockSpace();
    }
    RefreshTapSpace();
    FieldUIManager::Instance()->Tell(TEXT_EXTENSION_DISH);
}

void DishSpaceHandler::OpenRecipes() {
    SoundManager::Instance()->PlaySE(SE::SE_009);
    // The answer may come after this handler is gone, so the callback holds a Ref and tests it.
    SendRequest(std::make_shared<ApiShopItemList>(), [self = Ref(this)](const auto&) {
        // The tutorial's shop lists the rice ball alone and points at it. Without it the shop
        // stays shut, and the tutorial leads the player to the table again.
        if (!self || (UserPrefs::IsTutorial() && !ShopInfos::StoredRiceBall())) {
            return;
        }
        FieldUIManager::Instance()->FooterAllShow(false);
        FieldUIManager::Instance()->Open<ShopWindow>(std::make_shared<ShopWindowPara>(
            ShopKind::RECIPE, ShopFromKind::DISH, self->Data().Type));
    });
}

}  // namespace Ovlo
