#pragma once

#include "field/spaces/SpaceHandlerBase.h"
#include "field/spaces/TapSpaces.h"
#include "foundation/DateTime.h"

namespace Ovlo {

/// A field's table. It counts its dish down, and a tap on it opens the recipes.
class DishSpaceHandler : public SpaceHandlerBase, public ISpaceDataObjectPosition {
public:
    void Init(const FieldCookingInfo& data);
    using SpaceHandlerBase::UpdateFieldObj;
    /// Sets out a dish that has just been cooked, calls back, and allows input again.
    void UpdateFieldObj(int dishID, const NoParameterDel& onEnd);
    /// A minute that has begun counts, so the label reads 0 only from the end on.
    void UpdateLimitLostDish(DateTime endDate);

    void Update_Space() override;
    /// The table stays; its plate, its label and its taps come and go.
    void SetActiveSpace(bool isActive) override;
    Vec2 GetWorldPosition() const override { return Owner().WorldPosition(); }

protected:
    const char* FIELD_OBJ_PATH() const override;
    const char* TAP_SPACE_PATH() const override;
    void SettingData() override;
    void CreateFieldObj() override;
    void ChangeFieldObj(int objID) override;
    void ChangeSpaceUnLock(bool isLock) override;

private:
    DishSpaceData& Data() const { return static_cast<DishSpaceData&>(*m_Data); }
    void ChangeLimitLostDish(int limit);
    /// Brings the plate, the label and the tap area in line with the record.
    void RefreshTapSpace();
    void OpenRecipes();

    Ref<DishTapSpace> m_TapSpace;

    OVLO_DESCRIBE(DishSpaceHandler, (Component))
};

}  // namespace Ovlo
