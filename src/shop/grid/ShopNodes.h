#pragma once

#include "engine/widgets/Label.h"
#include "foundation/Delegates.h"
#include "model/shop/ShopConstData.h"
#include "model/shop/ShopRecords.h"

// The nodes of the fixed grids: each shows one shop line.

namespace Ovlo {

/// The line that a node shows, and the kind of shop that sells it.
struct ShopNodeDataBase {
    /// MAX while the node is empty.
    ShopKind m_ShopKind = ShopKind::MAX;
    ShopGetObjectInfo m_ShopItem;
};

/// Holds a node's line; its view redraws when the line changes.
class ShopNodeModelBase {
public:
    using Data = std::shared_ptr<const ShopNodeDataBase>;

    const ReactiveProperty<Data>& NodeData() const { return m_NodeData; }
    void SetNodeData(ShopKind kind, const ShopGetObjectInfo& line) {
        m_NodeData.Set(std::make_shared<ShopNodeDataBase>(ShopNodeDataBase{kind, line}));
    }

private:
    ReactiveProperty<Data> m_NodeData{std::make_shared<ShopNodeDataBase>()};
};

/// A line's name and icon.
class ShopNodeViewBase : public Component {
public:
    NoParameterDel m_OnItemClick;

    /// Empty data changes nothing.
    void ChangeNodeData(const ShopNodeDataBase& data);

protected:
    virtual ObjKind IconKind() const = 0;
    virtual void ShowDetails(const ShopGetObjectInfo& line) = 0;
    void OnEnabled() override;

private:
    void OnClick_Item() { m_OnItemClick(); }
    void LoadIcon();

    Ref<Label> m_PlateName;
    Ref<Image> m_IconImage;
    std::optional<int> m_IconAssetNameId;

    OVLO_DESCRIBE(ShopNodeViewBase, (Component), m_PlateName, m_IconImage, OnClick_Item)
};

/// Adds the price, on its currency's plate, and the sale mark.
class ShopNodeViewPriced : public ShopNodeViewBase {
protected:
    void ShowDetails(const ShopGetObjectInfo& line) override;

private:
    Ref<GameObject> m_HanamaruPlate_Normal_Obj;
    Ref<Label> m_HanamaruPlate_Nomal_txt;
    Ref<GameObject> m_HanamaruPlate_Gold_Obj;
    Ref<Label> m_HanamaruPlate_Gold_txt;
    Ref<GameObject> m_SeleImage;

    OVLO_DESCRIBE(ShopNodeViewPriced, (ShopNodeViewBase), m_HanamaruPlate_Normal_Obj,
                  m_HanamaruPlate_Nomal_txt, m_HanamaruPlate_Gold_Obj, m_HanamaruPlate_Gold_txt,
                  m_SeleImage)
};

class ShopNodeViewGoods : public ShopNodeViewPriced {
    ObjKind IconKind() const override { return ObjKind::GOODS; }

    OVLO_DESCRIBE(ShopNodeViewGoods, (ShopNodeViewPriced))
};

class ShopNodeViewMaterial : public ShopNodeViewPriced {
    ObjKind IconKind() const override { return ObjKind::MATERIAL; }

    OVLO_DESCRIBE(ShopNodeViewMaterial, (ShopNodeViewPriced))
};

/// Adds how many the player holds.
class ItemListNodeMaterialView : public ShopNodeViewBase {
    ObjKind IconKind() const override { return ObjKind::MATERIAL; }
    void ShowDetails(const ShopGetObjectInfo& line) override;

    Ref<Label> m_HaveNum;

    OVLO_DESCRIBE(ItemListNodeMaterialView, (ShopNodeViewBase), m_HaveNum)
};

/// One node of a grid. It shows its line through its view, and a tap offers the line for sale.
class ShopNodeBase : public Component {
public:
    /// The callback runs after a purchase that began at this node.
    void Init(NoParameterDel callback);
    void SetNodeData(const ShopGetObjectInfo& line) { m_Model.SetNodeData(Kind(), line); }

protected:
    virtual ShopKind Kind() const = 0;
    virtual void OnOpenShopPopup() {}
    /// Opens a purchase dialog for the node's line.
    template <class Dialog, class Para>
    void Offer();

private:
    ShopNodeModelBase m_Model;
    Ref<ShopNodeViewBase> m_View;
    NoParameterDel m_ShopWindowReturnCallback;

    OVLO_DESCRIBE(ShopNodeBase, (Component), m_View)
};

class ShopNodeGoods : public ShopNodeBase {
    ShopKind Kind() const override { return ShopKind::GOODS; }
    void OnOpenShopPopup() override;

    OVLO_DESCRIBE(ShopNodeGoods, (ShopNodeBase))
};

class ShopNodeMaterial : public ShopNodeBase {
    ShopKind Kind() const override { return ShopKind::MATERIAL; }
    void OnOpenShopPopup() override;

    OVLO_DESCRIBE(ShopNodeMaterial, (ShopNodeBase))
};

// What the player holds is not for sale, so these two open nothing.

class ItemListNodeGoods : public ShopNodeBase {
    ShopKind Kind() const override { return ShopKind::GOODS; }

    OVLO_DESCRIBE(ItemListNodeGoods, (ShopNodeBase))
};

class ItemListNodeMaterial : public ShopNodeBase {
    ShopKind Kind() const override { return ShopKind::MATERIAL; }

    OVLO_DESCRIBE(ItemListNodeMaterial, (ShopNodeBase))
};

}  // namespace Ovlo
