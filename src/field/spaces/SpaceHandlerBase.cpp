/*
 * Builds a space's two objects, then ties them to its data, so that a later write to the record
 * swaps the object or reports the lock's change to the subclass.
 */
#include "field/spaces/SpaceHandlerBase.h"

#include "content/AssetBundleLoader.h"
#include "engine/text/Strings.h"

namespace Ovlo {

void SpaceHandlerBase::Init(std::unique_ptr<SpaceDataBase> data) {
    m_Data = std::move(data);
    // Objects come before subscriptions, so that a change finds the tap space already built.
    CreateFieldObj();
    SettingData();
}

void SpaceHandlerBase::SettingData() {
    m_Data->FieldObjID().SubscribeToChanges(this, [this](int objID) { ChangeFieldObj(objID); });
    m_Data->IsLock().SubscribeToChanges(this, [this](bool isLock) { ChangeSpaceUnLock(isLock); });
}

void SpaceHandlerBase::CreateFieldObj() {
    m_SpaceObj = AssetBundleLoader().GetSceneObject(TAP_SPACE_PATH(), "", Owner());
    m_FieldObj = LoadFieldObj(ObjID());
}

void SpaceHandlerBase::ChangeFieldObj(int objID) {
    // A negative id keeps what stands there, and 0 clears the place. Another id replaces it: going
    // from 12 to 15 destroys 12 and loads 15.
    if (objID < 0) {
        return;
    }
    if (m_FieldObj) {
        m_FieldObj->Destroy();
    }
    m_FieldObj = LoadFieldObj(objID);
}

Ref<GameObject> SpaceHandlerBase::LoadFieldObj(int objID) {
    if (objID == 0) {
        return {};
    }
    return AssetBundleLoader().GetSceneObject(Format(FIELD_OBJ_PATH(), objID), "", Owner());
}

void SpaceHandlerBase::SetActiveSpace(bool isActive) {
    if (m_SpaceObj) {
        m_SpaceObj->SetActive(isActive);
    }
}

void SpaceHandlerBase::SetActiveFieldObj(bool isActive) {
    if (m_FieldObj) {
        m_FieldObj->SetActive(isActive);
    }
}

}  // namespace Ovlo
