#pragma once

#include "model/master/MasterRows.h"
#include "model/player/Item.h"
#include "ui/lists/PagedList.h"

// The inventory's two lists. A holding that the tables do not know is a blank cell that takes no
// tap.

namespace Ovlo {

class MaterialCellView : public PagedCell<std::shared_ptr<Item>, MaterialCellView> {
public:
    Item Data;
    std::shared_ptr<const MaterialMasterData> Mst;

    void UpdateCellData(const std::shared_ptr<Item>& item) override;

private:
    Ref<Label> m_PlateName;
    Ref<Image> m_IconImage;
    Ref<Label> m_HaveNum;
    Ref<ButtonExtension> m_Button;

    OVLO_DESCRIBE(MaterialCellView, (PagedCell), m_PlateName, m_IconImage, m_HaveNum, m_Button)
};

/// A tap on a material shows what can be cooked with it.
class MaterialPaginaterView : public PagedList<std::shared_ptr<Item>, MaterialCellView> {
public:
    /// Stays on its page.
    void UpdateData();

protected:
    void OnCreated() override;

    OVLO_DESCRIBE(MaterialPaginaterView, (Paginater))
};

class GoodsInventoryCellView : public PagedCell<std::shared_ptr<Item>, GoodsInventoryCellView> {
public:
    std::shared_ptr<const GoodsMasterData> Data;
    /// The goods stand on a slot.
    bool IsSetup = false;

    void UpdateCellData(const std::shared_ptr<Item>& item) override;

private:
    Ref<Label> goodsName;
    Ref<Image> goodsIcon;
    Ref<GameObject> setupSign;
    Ref<ButtonExtension> iconButton;

    OVLO_DESCRIBE(GoodsInventoryCellView, (PagedCell), goodsName, goodsIcon, setupSign, iconButton)
};

/// A tap on goods offers to place them, or to put them away.
class GoodsPaginaterView : public PagedList<std::shared_ptr<Item>, GoodsInventoryCellView> {
public:
    /// Goes back to the first page.
    void UpdateData();

protected:
    void OnCreated() override;

    OVLO_DESCRIBE(GoodsPaginaterView, (Paginater))
};

}  // namespace Ovlo
