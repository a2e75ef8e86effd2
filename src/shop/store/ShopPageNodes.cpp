/*
 * Fills a shop cell from one line of the lineup. The base sets the texts, plate and marks and ends
 * with the virtual LoadAndSetIcon, where the subclass supplies the kind of the icon. Goods cells
 * let the base run first and then replace what differs for goods already held.
 */
#include "shop/store/ShopPageNodes.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "model/shop/ShopConstData.h"
#include "shop/Prices.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<MaterialShopPageNode, GoodsShopPageNode> registered;

void ShopPageNodeBase::UpdateCellData(const ShopPageData& data) {
    // Stored before anything else, because LoadAndSetIcon reads Data and not the parameter.
    Data = data;
    const ShopGetObjectInfo& line = *data.Info;
    m_ItemName->text = line.name;
    // Groups the thousands: 1200 reads "1,200".
    m_ItemPrice->text = Format("{0:#,0}", line.purchase_value);
    m_HanamaruPlate->SetActive(
        Prices::ShowCurrency(line, *m_ItemPrice, *m_HanamaruPlate, m_NormalPlate, m_GoldPlate));
    m_NewIcon->SetActive(data.IsNew && line.is_new);
    m_SaleIcon->SetActive(line.sale_type != 0);
    LoadAndSetIcon();
}

void MaterialShopPageNode::LoadAndSetIcon() {
    ShowIcon(m_ItemIcon, ObjKind::MATERIAL, Data.Info->obj_id);
}

void GoodsShopPageNode::LoadAndSetIcon() {
    ShowIcon(m_ItemIcon, ObjKind::GOODS, Data.Info->obj_id);
}

void GoodsShopPageNode::UpdateCellData(const ShopPageData& data) {
    ShopPageNodeBase::UpdateCellData(data);
    // These are written for both cases, so that a cell refilled with another line does not stay
    // grey or untappable.
    m_BtnItem->interactable = !data.IsOwner;
    m_ItemIcon->color = data.IsOwner ? ShopConstData::SHOP_ICON_COLOR_GRAY : Colors::White;
    m_ItemPrice->SetActive(!data.IsOwner);
    m_SoldOut->SetActive(data.IsOwner);
    if (data.IsOwner) {
        m_HanamaruPlate->sprite = m_OnlyPlate;
        m_NewIcon->SetActive(false);
        m_SaleIcon->SetActive(false);
    }
}

}  // namespace Ovlo
