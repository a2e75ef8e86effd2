#pragma once

#include "model/shop/ShopRecords.h"
#include "ui/lists/PagedList.h"

// The cells of the shops' lists.

namespace Ovlo {

/// A shop line as its cell shows it.
struct ShopPageData {
    std::shared_ptr<ShopGetObjectInfo> Info;
    bool IsNew = false;
    /// Goods are held only once, so those that the player has are sold out.
    bool IsOwner = false;
};

/// A shop line: its icon, name and price, and the marks "new" and "sale".
class ShopPageNodeBase : public PagedCell<ShopPageData, ShopPageNodeBase> {
public:
    ShopPageData Data;

    void UpdateCellData(const ShopPageData& data) override;
    void OnClick_Item() { OnClickCell(); }

protected:
    virtual void LoadAndSetIcon() = 0;

    Ref<Label> m_ItemName;
    Ref<Label> m_ItemPrice;
    Ref<Image> m_ItemIcon;
    Ref<Image> m_HanamaruPlate;
    Ref<GameObject> m_NewIcon;
    Ref<GameObject> m_SaleIcon;
    Sprite m_NormalPlate;
    Sprite m_GoldPlate;

    OVLO_DESCRIBE(ShopPageNodeBase, (Component), m_ItemName, m_ItemPrice, m_ItemIcon,
                  m_HanamaruPlate, m_NewIcon, m_SaleIcon, m_NormalPlate, m_GoldPlate, OnClick_Item)
};

class MaterialShopPageNode : public ShopPageNodeBase {
protected:
    void LoadAndSetIcon() override;

    OVLO_DESCRIBE(MaterialShopPageNode, (ShopPageNodeBase))
};

/// Goods that the player holds are greyed out, marked sold out, and cannot be tapped.
class GoodsShopPageNode : public ShopPageNodeBase {
public:
    void UpdateCellData(const ShopPageData& data) override;

protected:
    void LoadAndSetIcon() override;

private:
    Ref<ButtonExtension> m_BtnItem;
    Ref<GameObject> m_SoldOut;
    /// Takes the price's place once they are sold out.
    Sprite m_OnlyPlate;

    OVLO_DESCRIBE(GoodsShopPageNode, (ShopPageNodeBase), m_BtnItem, m_SoldOut, m_OnlyPlate)
};

}  // namespace Ovlo
