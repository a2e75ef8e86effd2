#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "field/spaces/SpaceData.h"

namespace Ovlo {

/// Something on the field that the camera can jump to.
class ISpaceDataObjectPosition {
public:
    virtual ~ISpaceDataObjectPosition() = default;
    virtual Vec2 GetWorldPosition() const = 0;
};

/// A place on a field that holds something. It builds its tap space and the thing that stands on
/// it from loaded bundles, and rebuilds that thing whenever its record changes.
class SpaceHandlerBase : public Component {
public:
    /// False for a space of which the server has said nothing. Such a space must be left alone.
    bool IsBuilt() const { return m_Data != nullptr; }

    void UnLock() { m_Data->UnLock(); }
    void UpdateFieldObj(int objID) { m_Data->UpdateFieldObj(objID); }
    void ResetFieldObj() { UpdateFieldObj(0); }
    /// Once a frame.
    virtual void Update_Space() {}
    virtual void SetActiveSpace(bool isActive);
    virtual void SetActiveFieldObj(bool isActive);

protected:
    void Init(std::unique_ptr<SpaceDataBase> data);

    /// The bundles: of the thing, with a hole for its id, and of the tap space.
    virtual const char* FIELD_OBJ_PATH() const = 0;
    virtual const char* TAP_SPACE_PATH() const = 0;
    virtual void SettingData();
    virtual void CreateFieldObj();
    virtual void ChangeFieldObj(int objID);
    virtual void ChangeSpaceUnLock(bool isLock) = 0;

    int ObjID() const { return m_Data->FieldObjID().Get(); }

    std::unique_ptr<SpaceDataBase> m_Data;
    Ref<GameObject> m_SpaceObj;
    Ref<GameObject> m_FieldObj;

private:
    Ref<GameObject> LoadFieldObj(int objID);
};

}  // namespace Ovlo
