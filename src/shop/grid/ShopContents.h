#pragma once

#include "model/shop/ShopInfos.h"
#include "shop/grid/ShopNodes.h"

// The shops and the held materials as fixed grids of six nodes a page. The game's own screens use
// the paged lists instead; a window that carries one of these grids calls its `Init`.

namespace Ovlo {

/// The lines from which the grid of held materials takes its names.
struct ShopItemList : BaseData {
    ShopLines m_ShopItemList;
};

/// Which page of a grid is shown.
class ShopContentModelBase {
public:
    int m_DispPageNum_Max = 1;

    const ReactiveProperty<int>& DispPageNum() const { return m_DispPageNum; }
    /// Goes to that page, or to the nearest that exists.
    void ChangeNum(int num) {
        m_DispPageNum.Set(std::max(0, std::min(num, m_DispPageNum_Max - 1)));
    }

private:
    ReactiveProperty<int> m_DispPageNum;
};

/// The page arrows.
class ShopContentViewBase : public Component {
public:
    NoParameterDel Click_LeftArrow;
    NoParameterDel Click_RightArrow;

    void Init(int maxPage) { m_PageNum_Max = maxPage; }
    void ChangePage(int page);

private:
    void OnClick_LeftArrow() { Click_LeftArrow(); }
    void OnClick_RightArrow() { Click_RightArrow(); }

    int m_PageNum_Max = 1;
    Ref<GameObject> m_LeftArrow;
    Ref<GameObject> m_RightArrow;

    OVLO_DESCRIBE(ShopContentViewBase, (Component), m_LeftArrow, m_RightArrow, OnClick_LeftArrow,
                  OnClick_RightArrow)
};

/// A grid of lines, six to a page, with its page arrows. Subclasses choose the lines.
class ShopContentBase : public Component {
public:
    struct ContentPage {
        static constexpr int MAX_CONTENT_PAGE_NAM = 6;
        ShopLines m_Items;
    };

    /// Builds the nodes, shows the first page, and follows the holdings from then on.
    void Init();
    void UpdatePage();
    void DecPageNum() { TurnTo(m_Model.DispPageNum().Get() - 1); }
    void IncPageNum() { TurnTo(m_Model.DispPageNum().Get() + 1); }

protected:
    virtual ObjKind Kind() const = 0;
    /// Nothing while the records that they come from are missing.
    virtual std::optional<ShopLines> Rows() const = 0;

private:
    void CreatePageList();
    void TurnTo(int page);
    void ChangePage();

    std::vector<Ref<ShopNodeBase>> m_NodeList;
    std::vector<ContentPage> m_PageList;
    ShopContentModelBase m_Model;
    Ref<ShopContentViewBase> m_View;
    Ref<GameObject> m_GridLayoutGroup;
    Ref<GameObject> m_NodeTemplate;

    OVLO_DESCRIBE(ShopContentBase, (Component), m_View, m_GridLayoutGroup, m_NodeTemplate)
};

/// Goods are held only once, so those that the player has are left out.
class ShopContentGoods : public ShopContentBase {
protected:
    ObjKind Kind() const override { return ObjKind::GOODS; }
    std::optional<ShopLines> Rows() const override;

    OVLO_DESCRIBE(ShopContentGoods, (ShopContentBase))
};

class ShopContentMaterial : public ShopContentBase {
protected:
    ObjKind Kind() const override { return ObjKind::MATERIAL; }
    std::optional<ShopLines> Rows() const override;

    OVLO_DESCRIBE(ShopContentMaterial, (ShopContentBase))
};

/// The secret shop's goods, but for those that the player holds.
class SecretShopContentGoods : public ShopContentGoods {
    std::optional<ShopLines> Rows() const override;

    OVLO_DESCRIBE(SecretShopContentGoods, (ShopContentGoods))
};

/// The secret shop's materials.
class SecretShopContentMaterial : public ShopContentMaterial {
    std::optional<ShopLines> Rows() const override;

    OVLO_DESCRIBE(SecretShopContentMaterial, (ShopContentMaterial))
};

/// Rice, which never runs out, and then the held materials.
class ItemListContentMaterial : public ShopContentBase {
    ObjKind Kind() const override { return ObjKind::MATERIAL; }
    std::optional<ShopLines> Rows() const override;

    OVLO_DESCRIBE(ItemListContentMaterial, (ShopContentBase))
};

}  // namespace Ovlo
