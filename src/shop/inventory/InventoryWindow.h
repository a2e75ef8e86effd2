#pragma once

#include "shop/ShopScreen.h"
#include "shop/inventory/InventoryLists.h"

namespace Ovlo {

class InventoryWindowView : public WindowViewBase {
public:
    void ChangeTab(ShopKind kind);

private:
    Ref<TabExtension> tabExtension;
    Ref<GameObject> m_ShopObj_Material;
    Ref<GameObject> m_ShopObj_Goods;

    OVLO_DESCRIBE(InventoryWindowView, (WindowViewBase), tabExtension, m_ShopObj_Material,
                  m_ShopObj_Goods)
};

/// What the player holds: materials, which lead to cooking, and goods, which lead to placing them.
/// It always opens on the materials.
class InventoryWindow : public Window<InventoryWindowView, ShopWindowPara, ShopScreen> {
public:
    /// It has no tab for anything but materials and goods.
    void OnChangeKind(ShopKind kind);

protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnReopenBeforeAni(WindowParameter& p) override;
    bool ShowsBalancesOnReturn() const override { return false; }

private:
    void FillLists();

    Ref<MaterialPaginaterView> m_ContentList;
    Ref<GoodsPaginaterView> itemListGoodsWindow;

    OVLO_DESCRIBE(InventoryWindow, (WindowBase), m_ContentList, itemListGoodsWindow, OnChangeKind)
};

}  // namespace Ovlo
