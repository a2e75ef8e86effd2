/*
 * Fills the inventory's two paged lists and opens a dialog for a tapped cell. Each cell looks up
 * the master row of its item and turns its button off when there is none. The click listeners
 * dereference the row that the cell kept, so they rely on that button being off for unknown items.
 */
#include "shop/inventory/InventoryLists.h"

#include "engine/scene/ComponentType.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "shop/cooking/MakingDishWindow.h"
#include "shop/inventory/IconAndNameView.h"
#include "shop/inventory/PutAwayGoodsWindow.h"

namespace Ovlo {

const RegisterComponents<MaterialPaginaterView, MaterialCellView, GoodsPaginaterView,
                         GoodsInventoryCellView>
    registered;

void MaterialCellView::UpdateCellData(const std::shared_ptr<Item>& item) {
    const auto row = FindMaster<MaterialMasterDataList>(item->obj_id);
    // An unknown material only makes the cell untappable; it keeps what it showed.
    m_Button->interactable = row != nullptr;
    if (!row) {
        return;
    }
    // Data and Mst are set together from one item, as the tap hands both to the cooking dialog.
    Data = *item;
    Mst = row;
    m_PlateName->text = Mst->name;
    m_HaveNum->text = HeldMaterialText(item->obj_id, item->obj_value);
    ShowIcon(m_IconImage, ObjKind::MATERIAL, item->obj_id);
}

void MaterialPaginaterView::OnCreated() {
    PagedList::OnCreated();
    SetOnClickListener([](Ref<MaterialCellView> cell) {
        BaseUIManager::Instance()->Open<MakingDishWindow>(
            std::make_shared<MakingDishWindowPara>(cell->Data, *cell->Mst));
    });
    // Materials can be bought from a recipe while the inventory lies under it.
    ItemManager::Instance()->SetCallBack(ObjKind::MATERIAL, this, [this] { UpdateData(); });
}

void MaterialPaginaterView::UpdateData() {
    const auto held = ItemManager::Instance()->GetItemData(ObjKind::MATERIAL);
    // With nothing held, the list is emptied instead of keeping its old cells.
    PagedList::UpdateData(held ? *held : ItemList(), PageIndex());
}

void GoodsInventoryCellView::UpdateCellData(const std::shared_ptr<Item>& item) {
    Data = FindMaster<GoodsMasterDataList>(item->obj_id);
    // Goods without a row are not looked for on the field and count as not set up.
    IsSetup = Data && PutAwayGoodsWindow::FindSlotWith(Data->id);
    iconButton->interactable = Data != nullptr;
    goodsName->text = Data ? Data->name : "";
    setupSign->SetActive(IsSetup);
    ShowIcon(goodsIcon, ObjKind::GOODS, item->obj_id);
}

void GoodsPaginaterView::OnCreated() {
    PagedList::OnCreated();
    SetOnClickListener([self = Ref(this)](Ref<GoodsInventoryCellView> cell) {
        // The dialog calls this after the goods have been put away, when the list may be gone,
        // hence the test of the Ref.
        const auto refresh = [self] {
            if (self) {
                self->UpdateData();
            }
        };
        BaseUIManager::Instance()->Open<PutAwayGoodsWindow>(
            std::make_shared<PutAwayGoodsWindowPara>(*cell->Data, cell->IsSetup, refresh));
    });
}

void GoodsPaginaterView::UpdateData() {
    const auto order = Stored<InventorySortData>();
    // Reads the goods from the stored InventorySortData, not from ItemManager as the materials do;
    // nothing stored gives an empty list.
    PagedList::UpdateData(order ? order->user_get_goods_info : ItemList(), 0);
}

}  // namespace Ovlo
