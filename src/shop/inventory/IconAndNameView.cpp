/*
 * Fills the icon and name of a held thing, with its count where the view has one, and words how
 * many of a material are held. The overload that takes an item passes its kind, id and value to
 * the virtual one, so a BasicIconView given an item writes the count too.
 */
#include "shop/inventory/IconAndNameView.h"

#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/Singleton.h"
#include "model/master/MasterData.h"
#include "model/master/MasterObjectNameFinder.h"

namespace Ovlo {

const RegisterComponents<IconAndNameView, BasicIconView> registered;

void IconAndNameView::UpdateData(const std::shared_ptr<Item>& item) {
    if (item) {
        UpdateData(item->m_Kind(), item->obj_id, item->obj_value);
    }
}

void IconAndNameView::UpdateData(ObjKind kind, int id, int /*value*/) {
    ShowIcon(imageIcon, kind, id);
    textName->text = MasterObjectNameFinder::Name(kind, id);
}

void BasicIconView::UpdateData(ObjKind kind, int id, int value) {
    IconAndNameView::UpdateData(kind, id, 0);
    // With the default format, a value of 3 reads "x 3".
    textNum->text = Format(NumFormat, value);
}

void ShowIcon(Ref<Image> image, ObjKind kind, int id) {
    RoutineHost::Instance()->StartRoutine(IconLoadUtility::SetIconImage(image, kind, id));
}

std::string HeldMaterialText(int id, int count) {
    // An id without a master row is worded as a plain count.
    const auto mst = FindMaster<MaterialMasterDataList>(id);
    return mst && mst->IsInfinity() ? "いっぱい" : Format("{0} <size=28>こ</size>", count);
}

}  // namespace Ovlo
