#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Event.h"
#include "foundation/DateTime.h"
#include "model/field/FieldData.h"

namespace Ovlo {

/// The state of one space. The field writes it, and the space's handler follows what changes.
class SpaceDataBase {
public:
    SpaceDataBase(FieldType type, bool isOpen, int objID)
        : Type(type), isLock(!isOpen), fieldObjID(objID) {}
    virtual ~SpaceDataBase() = default;

    const FieldType Type;

    const ReactiveProperty<bool>& IsLock() const { return isLock; }
    /// The goods or the recipe; 0 for none.
    const ReactiveProperty<int>& FieldObjID() const { return fieldObjID; }
    void UpdateFieldObj(int objID) { fieldObjID.Set(objID); }
    /// Nothing locks a space again.
    void UnLock() { isLock.Set(false); }

private:
    ReactiveProperty<bool> isLock;
    ReactiveProperty<int> fieldObjID;
};

/// A goods slot, which also knows its visitor and the visitor's state.
class GoodsSpaceData : public SpaceDataBase {
public:
    GoodsSpaceData(const FieldAreaInfo& info, std::shared_ptr<ShopGetObjectInfo> areaItem)
        : SpaceDataBase(info.FieldID(), info.is_open, info.goods_id),
          Num(info.area_id),
          AreaItem(std::move(areaItem)),
          charaID(info.chara_id) {}

    /// The area's id.
    const int Num;
    /// The shop line that sells the slot, if any does.
    const std::shared_ptr<ShopGetObjectInfo> AreaItem;

    const ReactiveProperty<int>& CharaID() const { return charaID; }
    const ReactiveProperty<Ovlo::CharaState>& CharaState() const { return charaState; }
    /// On in the screenshot mode.
    const ReactiveProperty<bool>& IsHideBtn() const { return isHideBtn; }
    void UpdateChara(int id) { charaID.Set(id); }
    void UpdateCharaState(Ovlo::CharaState state) { charaState.Set(state); }
    void UpdateIsHideBtn(bool isHide) { isHideBtn.Set(isHide); }

private:
    ReactiveProperty<int> charaID;
    ReactiveProperty<Ovlo::CharaState> charaState = Ovlo::CharaState::Normal;
    ReactiveProperty<bool> isHideBtn = false;
};

/// A field's table, which also counts down the minutes that its dish has left.
class DishSpaceData : public SpaceDataBase {
public:
    explicit DishSpaceData(const FieldCookingInfo& info);

    /// Never negative, and sound whatever date the server has sent.
    static int WholeMinutes(TimeSpan span);

    /// The minutes until the dish is gone.
    const ReactiveProperty<int>& LimitLostDish() const { return limitLostDish; }
    void UpdateLimitLostDish(int minute) { limitLostDish.Set(std::max(minute, 0)); }
    /// A hidden table does not count down.
    bool IsHide() const { return isHide; }
    void SetActiveHide(bool isActive) { isHide = isActive; }

private:
    ReactiveProperty<int> limitLostDish;
    bool isHide = false;
};

// Entries of the stored field state; null when there is no such entry, or no state.
std::shared_ptr<FieldAreaInfo> StoredArea(FieldType type, int areaID);
std::shared_ptr<FieldCookingInfo> StoredCooking(FieldType type);

}  // namespace Ovlo
