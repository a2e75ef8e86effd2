#pragma once

#include "model/shop/ShopInfos.h"
#include "shop/store/ShopPageNodes.h"

// The materials and goods lists of both shops.

namespace Ovlo {

/// Whom a list tells of a tapped line.
struct ShopPaginaterParameter {
    ParameterDel<Ref<ShopPageNodeBase>> OnClickEvent;
};

/// Shows one shop's stored lines of one kind, and follows the player's holdings of that kind.
class ShopPaginaterBase : public PagedList<ShopPageData, ShopPageNodeBase> {
public:
    void Init(const ShopPaginaterParameter& parameter);
    /// Stays on its page. Without the shop's lines, it keeps what it shows.
    void UpdatePage();
    void UpdateIconNewOnTab(ShopID shopId, bool isOpen);
    /// Takes the "new" mark off a line that the player has opened.
    void SeeMark(const ShopPageData& cell);

protected:
    virtual ObjKind Kind() const = 0;
    virtual bool IsSecret() const { return false; }
    virtual bool IsOwned(const ShopGetObjectInfo&) const { return false; }

private:
    std::shared_ptr<ShopObjectInfo> FindLines() const;
    /// What is still to be had comes first.
    std::vector<ShopPageData> SortInfoByPoss(const ShopObjectInfo& group) const;
    void ShowIconNewOnTab(bool isShown);

    OptionalRef<GameObject> m_IconNewOnTab;

    OVLO_DESCRIBE(ShopPaginaterBase, (Paginater), m_IconNewOnTab)
};

class MaterialShopPaginater : public ShopPaginaterBase {
protected:
    ObjKind Kind() const override { return ObjKind::MATERIAL; }

    OVLO_DESCRIBE(MaterialShopPaginater, (ShopPaginaterBase))
};

/// Goods that the player holds stay in the list, last and sold out.
class GoodsShopPaginater : public ShopPaginaterBase {
protected:
    ObjKind Kind() const override { return ObjKind::GOODS; }
    bool IsOwned(const ShopGetObjectInfo& line) const override;

    OVLO_DESCRIBE(GoodsShopPaginater, (ShopPaginaterBase))
};

/// The secret shop has one lineup for both kinds, and no badges on its tabs.
class MaterialSecretShopPaginater : public MaterialShopPaginater {
protected:
    bool IsSecret() const override { return true; }

    OVLO_DESCRIBE(MaterialSecretShopPaginater, (ShopPaginaterBase))
};

class GoodsSecretShopPaginater : public GoodsShopPaginater {
protected:
    bool IsSecret() const override { return true; }

    OVLO_DESCRIBE(GoodsSecretShopPaginater, (ShopPaginaterBase))
};

}  // namespace Ovlo
