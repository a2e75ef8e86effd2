#pragma once

#include <string>
#include <vector>

#include "field/camera/MapCameraController.h"
#include "field/spaces/DishSpaceHandler.h"
#include "field/spaces/GoodsSpaceHandler.h"

namespace Ovlo {

/// One field of the scene: its table, and its slots in the order of their areas.
struct Field {
    std::string Name;
    FieldType Type = FieldType::Outdoor;
    Ref<DishSpaceHandler> DishSpace;
    std::vector<Ref<GoodsSpaceHandler>> GoodsSpace;

    OVLO_DESCRIBE(Field, (), Name, Type, DishSpace, GoodsSpace)
};

/// Owns what is seen of the field: the background and the spaces. It builds them from the stored
/// field state, hands each new state on to them, and drives them every frame.
class FieldObjManager : public Component {
public:
    Ref<MapCameraController> cameraController;

    /// Starts building. That takes a few frames, and nothing else may be called until it is done.
    void Init();
    bool IsPrepareField() const { return isPrepareField; }

    /// Shows the field, and applies the stored state to every space.
    void UpdateFieldObjs();
    /// Showing also ends placement mode.
    void SetActiveFieldObjs(bool isActive);
    void SetActiveDishSpace(bool isActive);
    /// The screenshot mode.
    void ChangeHideBtn(bool isHide);

    /// Enters placement mode.
    void SetChangeGoodsEvent(int goodsID);
    /// Asks the server to put all goods away.
    void ResetGoods();
    /// Sets the dish out anew, even when it is there already; 0 clears the table.
    void ChangeDish(FieldType type, int dishID);
    void UnLockDishSpace(FieldType type);

    /// The camera jumps sideways, to that field's table or to the target.
    void MoveCamera(FieldType type);
    void MoveCamera(const ISpaceDataObjectPosition* target);

protected:
    void OnUpdate() override;

private:
    void LoadBackground();
    Routine BuildSpaces();
    // Both are empty, and say so in the log, when the scene has no such space.
    Ref<DishSpaceHandler> FindTable(FieldType type) const;
    Ref<GoodsSpaceHandler> FindSlot(const FieldAreaInfo& area) const;
    void ChangeGoodsEvent();
    void OnGoodsReset(const AreaList& areas);

    /// Indoors, then outdoors.
    std::vector<Field> Fields;
    Ref<GameObject> m_SpacesIndoor;
    Ref<GameObject> m_SpacesOutdoor;
    Ref<GameObject> m_BG;
    bool isPrepareField = true;

    OVLO_DESCRIBE(FieldObjManager, (Component), Fields, m_SpacesIndoor, m_SpacesOutdoor,
                  cameraController)
};

}  // namespace Ovlo
