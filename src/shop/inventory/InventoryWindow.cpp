/*
 * Runs the inventory window, which shows one of its two lists at a time. Opening selects the
 * materials and fills both lists, while coming back fills them again and leaves the tab as it was.
 * A change of tab just switches which list is active, without refilling either.
 */
#include "shop/inventory/InventoryWindow.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<InventoryWindow, InventoryWindowView> registered;

void InventoryWindowView::ChangeTab(ShopKind kind) {
    tabExtension->OnTabChanged(int(kind));
    m_ShopObj_Material->SetActive(kind == ShopKind::MATERIAL);
    m_ShopObj_Goods->SetActive(kind == ShopKind::GOODS);
}

void InventoryWindow::OnChangeKind(ShopKind kind) {
    if (kind == ShopKind::MATERIAL || kind == ShopKind::GOODS) {
        View().ChangeTab(kind);
    }
}

void InventoryWindow::OnOpenBeforeAni(WindowParameter& p) {
    ShopScreen::OnOpenBeforeAni(p);
    OnChangeKind(ShopKind::MATERIAL);
    FillLists();
}

void InventoryWindow::OnReopenBeforeAni(WindowParameter& p) {
    ShopScreen::OnReopenBeforeAni(p);
    FillLists();
}

void InventoryWindow::FillLists() {
    m_ContentList->UpdateData();
    itemListGoodsWindow->UpdateData();
}

}  // namespace Ovlo
