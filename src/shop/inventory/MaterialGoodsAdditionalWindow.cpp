/*
 * Makes one row for each new material id as the window opens, by cloning the template; an empty
 * list of ids adds none.
 */
#include "shop/inventory/MaterialGoodsAdditionalWindow.h"

#include "engine/scene/ComponentType.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<MaterialGoodsAdditionalWindow, MaterialGoodsAdditionalWindowView>
    registered;

void MaterialGoodsAdditionalWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    for (const int id : Para().material_new_ids) {
        const Ref<GameObject> row = rowTemplate->Clone(rows);
        row->SetActive(true);
        // IconAndNameView ignores the value, so the 0 is not shown.
        row->GetComponent<IconAndNameView>()->UpdateData(ObjKind::MATERIAL, id, 0);
    }
}

}  // namespace Ovlo
