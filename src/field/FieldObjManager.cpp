/*
 * Builds the background, the dish tables and the goods slots, and keeps them in step with the
 * stored FieldData. Init starts BuildSpaces, which runs over several frames, and isPrepareField
 * keeps OnUpdate away from the spaces until it is done. UpdateFieldObjs then applies the stored
 * state whenever it is called. Placing goods begins in SetChangeGoodsEvent, and a slot's
 * ChangeGoodsEvent handler ends it.
 */
#include "field/FieldObjManager.h"

#include <limits>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "field/FieldManager.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "field/bars/ChangeGoodsTopWindow.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/FieldEndpoints.h"

namespace Ovlo {

const RegisterComponents<FieldObjManager> registered;

namespace {

constexpr const char* TEXT_ALL_RESET_GOODS =
    "全てのざっかを片付けました\n\n「もちもの」⇒「ざっか」から\n再び置けます";

// Null when no shop data is stored.
std::shared_ptr<ShopGetObjectInfo> FindAreaLine(int areaID) {
    const auto shop = Stored<AreaShopData>();
    return shop ? Helper::Find(shop->AreaInfo,
                               [&](const auto& line) { return line->obj_id == areaID; })
                : nullptr;
}

// Goods of type BOTH fit every field, others just the field whose number equals their type. Goods
// missing from the master table fit none.
bool Accepts(FieldType field, int goodsID) {
    const auto row = FindMaster<GoodsMasterDataList>(goodsID);
    return row && (GoodsAttribute(row->type) == GoodsAttribute::BOTH || row->type == int(field));
}

// A slot is built when an area in the stored data names it. The others have had no Init and are
// passed over.
template <class Visit>
void ForEachSlot(const Field& field, Visit visit) {
    for (const Ref<GoodsSpaceHandler>& slot : field.GoodsSpace) {
        if (slot->IsBuilt()) {
            visit(*slot);
        }
    }
}

// Tables need no check like that of the slots, because BuildSpaces initialises the table of each
// field, with or without a stored record.
template <class Visit>
void ForEachSpace(const std::vector<Field>& fields, Visit visit) {
    for (const Field& field : fields) {
        visit(*field.DishSpace);
        ForEachSlot(field, visit);
    }
}

}  // namespace

void FieldObjManager::Init() {
    // Set before the routine starts, so that a caller who waits for the end of the preparation
    // right after Init does not pass too early.
    isPrepareField = true;
    LoadBackground();
    StartRoutine(BuildSpaces());
}

void FieldObjManager::LoadBackground() {
    m_BG = AssetBundleLoader().GetSceneObject(AssetBundlePathHandler::BG_PREFAB_BUNDLE_NAME, "",
                                              Owner());
    // Without a background the camera keeps its limits and its place, and Init still builds the
    // spaces.
    if (!m_BG) {
        return;
    }
    // Starts with the ends reversed, so that the first picture replaces both: pictures from -5 to
    // 3 and from 2 to 9 give -5 to 9.
    PointMinMax extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& picture : Helper::GetComponentOfEach<SpriteRenderer>(m_BG->Children())) {
        extent.min = std::min(extent.min, picture->WorldBounds().min.x);
        extent.max = std::max(extent.max, picture->WorldBounds().max.x);
    }
    cameraController->SetFieldMinMax(extent);
    MoveCamera(FieldType::Indoor);
}

Routine FieldObjManager::BuildSpaces() {
    co_await NextFrame();
    for (const Field& field : Fields) {
        // Stands in for a field without a stored record: the indoor table is open, the others are
        // locked.
        FieldCookingInfo emptyTable;
        emptyTable.field_id = int(field.Type);
        emptyTable.is_open = field.Type == FieldType::Indoor;
        const auto cooking = StoredCooking(field.Type);
        field.DishSpace->Init(cooking ? *cooking : emptyTable);
    }
    // A copy, because the loop below suspends, and new FieldData may be stored before it resumes.
    const AreaList areas = StoredOrNew<FieldData>()->AreaData;
    for (const auto& area : areas) {
        const Ref<GoodsSpaceHandler> slot = FindSlot(*area);
        // An area without a slot is left out, and one that is listed twice is built from its first
        // entry.
        if (!slot || slot->IsBuilt()) {
            continue;
        }
        // Visitors are what takes long to build, so each has a frame to itself.
        if (area->chara_id != 0) {
            co_await NextFrame();
        }
        slot->Init(area, FindAreaLine(area->area_id));
        slot->ChangeGoodsEvent = [this](const auto&, int) { ChangeGoodsEvent(); };
    }
    isPrepareField = false;
}

// Empty, with a warning in the log, for a type that is not among the fields, so callers check the
// result.
Ref<DishSpaceHandler> FieldObjManager::FindTable(FieldType type) const {
    const auto field = std::ranges::find(Fields, type, &Field::Type);
    if (field == Fields.end()) {
        Log::Warning(Format("there is no table in field {0}", type));
        return {};
    }
    return field->DishSpace;
}

Ref<GoodsSpaceHandler> FieldObjManager::FindSlot(const FieldAreaInfo& area) const {
    // Areas are numbered from 1, on through all the fields.
    std::int64_t index = std::int64_t(area.area_id) - 1;
    for (const Field& field : Fields) {
        // With fields of 10 and 8 slots, area 12 starts at index 11 and becomes index 1, the
        // second slot, of the second field. The field's type has to match as well, so an area
        // numbered into another field finds nothing.
        if (field.Type == area.FieldID() && index >= 0 && index < std::ssize(field.GoodsSpace)) {
            return field.GoodsSpace[index];
        }
        index -= std::ssize(field.GoodsSpace);
    }
    Log::Warning(Format("there is no slot for area {0} in field {1}", area.area_id, area.field_id));
    return {};
}

void FieldObjManager::OnUpdate() {
    // BuildSpaces lets frames pass between the slots, and the spaces must not be updated half
    // built.
    if (!isPrepareField) {
        ForEachSpace(Fields, [](SpaceHandlerBase& space) { space.Update_Space(); });
    }
}

// Shows the objects first, and stops there when no state is stored. A table is unlocked here when
// its record is open, but a closed record does not lock it again.
void FieldObjManager::UpdateFieldObjs() {
    SetActiveFieldObjs(true);
    const auto state = Stored<FieldData>();
    if (!state) {
        return;
    }
    for (const auto& cooking : state->CookingData) {
        if (const Ref<DishSpaceHandler> table = FindTable(cooking->FieldID())) {
            table->UpdateFieldObj(cooking->recipe_id);
            table->Update_Space();
            // A refresh may have closed the notice whose button would have unlocked it.
            if (cooking->is_open) {
                table->UnLock();
            }
        }
    }
    for (const auto& area : state->AreaData) {
        if (const Ref<GoodsSpaceHandler> slot = FindSlot(*area); slot && slot->IsBuilt()) {
            slot->UpdateData(*area);
        }
    }
}

void FieldObjManager::SetActiveFieldObjs(bool isActive) {
    // The background may be missing when it could not be loaded.
    for (const Ref<GameObject>& group : {m_BG, m_SpacesIndoor, m_SpacesOutdoor}) {
        if (group) {
            group->SetActive(isActive);
        }
    }
    // Hiding works on the groups alone. Showing also turns on each space, because placement and
    // the hidden buttons switch the dish tables off one by one.
    if (isActive) {
        ForEachSpace(Fields, [](SpaceHandlerBase& space) {
            space.SetActiveSpace(true);
            space.SetActiveFieldObj(true);
        });
    }
}

void FieldObjManager::SetActiveDishSpace(bool isActive) {
    for (const Field& field : Fields) {
        field.DishSpace->SetActiveSpace(isActive);
    }
}

void FieldObjManager::ChangeHideBtn(bool isHide) {
    SetActiveDishSpace(!isHide);
    for (const Field& field : Fields) {
        // The goods slots stay and are told of the mode, while the dish spaces are switched off as
        // a whole.
        ForEachSlot(field, [&](GoodsSpaceHandler& slot) { slot.UpdateModeHideBtn(isHide); });
    }
    FieldUIManager::Instance()->FooterAllShow(!isHide);
    FieldUIManager::Instance()->HeaderAllShow(!isHide);
}

void FieldObjManager::SetChangeGoodsEvent(int goodsID) {
    // Has to come first: it switches on the dish spaces, which are switched off again below for
    // the placement.
    UpdateFieldObjs();
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    windows->AllShow(false);
    windows->Open<ChangeGoodsTopWindow>(
        std::make_shared<ChangeGoodsTopWindowPara>([self = Ref(this)] {
            if (self) {
                self->ResetGoods();
            }
        }));
    SetActiveDishSpace(false);
    for (const Field& field : Fields) {
        // Slots that do not accept the goods get the event too, with false, so that each built
        // slot knows of the placement.
        const bool accepts = Accepts(field.Type, goodsID);
        ForEachSlot(field,
                    [&](GoodsSpaceHandler& slot) { slot.SetChangeGoodsEvent(goodsID, accepts); });
    }
}

void FieldObjManager::ChangeGoodsEvent() {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    // Keeps taps away while the windows change and the field is updated. In the tutorial the input
    // is still forbidden when this method ends.
    windows->ForbidAllPlayerUIInput(true);
    windows->Close<ChangeGoodsTopWindow>();
    windows->AllShow(true);
    if (UserPrefs::IsTutorial()) {
        for (const auto& script :
             FieldManager::Instance()->Owner().GetComponents<ITutorialNextCommand>()) {
            script->TutorialNextCommand();
        }
    }
    // Also brings back the dish spaces that the placement had hidden.
    UpdateFieldObjs();
    if (!UserPrefs::IsTutorial()) {
        windows->ForbidAllPlayerUIInput(false);
    }
}

void FieldObjManager::ResetGoods() {
    SendRequest(std::make_shared<ApiResetGoods>(), [self = Ref(this)](const auto& e) {
        if (!self) {
            return;
        }
        // The areas in the answer are applied whether or not the goods were reset; just the notice
        // depends on it.
        self->OnGoodsReset(e.field_get_area_info);
        if (e.goods_reset) {
            FieldUIManager::Instance()->Tell(TEXT_ALL_RESET_GOODS);
        }
    });
}

void FieldObjManager::OnGoodsReset(const AreaList& areas) {
    for (const auto& area : areas) {
        if (const Ref<GoodsSpaceHandler> slot = FindSlot(*area); slot && slot->IsBuilt()) {
            // A visit ends with its goods, and a tap on somebody who has gone would be refused.
            slot->UpdateChara(area->chara_id);
            slot->UpdateFieldObj(area->goods_id);
        }
    }
}

void FieldObjManager::ChangeDish(FieldType type, int dishID) {
    const Ref<DishSpaceHandler> table = FindTable(type);
    if (!table) {
        return;
    }
    table->ResetFieldObj();
    table->UpdateFieldObj(dishID, [] {
        // During the tutorial the windows stay as they are.
        if (!UserPrefs::IsTutorial()) {
            FieldUIManager::Instance()->AllShow(true);
        }
    });
    if (const auto cooking = StoredCooking(type)) {
        // IsDishOverwrite reads this record, and the next UpdateFieldObjs would put the former
        // dish back if it still held that one.
        cooking->recipe_id = dishID;
        table->Update_Space();
    }
}

void FieldObjManager::UnLockDishSpace(FieldType type) {
    if (const Ref<DishSpaceHandler> table = FindTable(type)) {
        table->UnLock();
    }
}

void FieldObjManager::MoveCamera(FieldType type) {
    MoveCamera(FindTable(type).Get());
}

void FieldObjManager::MoveCamera(const ISpaceDataObjectPosition* target) {
    const Vec2 now = cameraController->GetWorldPosition();
    // Moves sideways and keeps the height. Without a target, as when FindTable finds nothing, the
    // camera stays where it is.
    cameraController->ForceMoveToImmediate({target ? target->GetWorldPosition().x : now.x, now.y});
}

}  // namespace Ovlo
