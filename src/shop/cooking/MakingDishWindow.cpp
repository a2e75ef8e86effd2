/*
 * Shows one held material and the recipes that use it, and leads from a chosen recipe to its
 * cooking window. The parameter carries both the holding and the table row; the row filters the
 * list.
 */
#include "shop/cooking/MakingDishWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<MakingDishWindow, MakingDishWindowView> registered;

void MakingDishWindowView::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<MakingDishWindowPara&>(p);
    ShowIcon(materialIcon, ObjKind::MATERIAL, para.mst.id);
    materialName->text = para.mst.name;
    haveNum->text =
        para.mst.IsInfinity() ? "いっぱい" : Format("{0} <size=24>こ</size>", para.data.obj_value);
}

void MakingDishWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    // The filter and the listener are in place before UpdateData refreshes the list.
    recipePaginater->SetFilter(std::make_shared<MaterialMasterData>(Para().mst));
    recipePaginater->SetOnClickListener([this](Ref<ShopRecipeCellView> cell) {
        ShopRecipePaginaterView::ShowMakingWindow(cell->Data, *this, false);
        recipePaginater->SeeMark(*cell->Data);
        CloseWindow();
    });
    recipePaginater->UpdateData();
}

}  // namespace Ovlo
