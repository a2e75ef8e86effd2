/*
 * Draws one shop line per grid node and opens the matching purchase dialog on a tap. A line set on
 * a node goes into its model, whose subscription has the view redraw name, details and icon. Icons
 * load in a routine, which is put off while the node is inactive and started when it is enabled.
 * Goods and material nodes differ in the dialog they open; the nodes for held items keep the empty
 * tap handler of the base.
 */
#include "shop/grid/ShopNodes.h"

#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "model/player/ItemManager.h"
#include "shop/buying/ShopPurchaseWindowGoods.h"
#include "shop/buying/ShopPurchaseWindowMaterial.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<ShopNodeViewGoods, ShopNodeViewMaterial, ItemListNodeMaterialView,
                         ShopNodeGoods, ShopNodeMaterial, ItemListNodeGoods, ItemListNodeMaterial>
    registered;

// The id is stored before the activity test, so that OnEnabled knows what to load if the node is
// inactive now. The image is switched off first, which hides the previous line's icon meanwhile.
void ShopNodeViewBase::ChangeNodeData(const ShopNodeDataBase& data) {
    if (data.m_ShopKind == ShopKind::MAX) {
        return;
    }
    m_PlateName->text = data.m_ShopItem.name;
    ShowDetails(data.m_ShopItem);
    m_IconAssetNameId = data.m_ShopItem.obj_id;
    m_IconImage->SetActive(false);
    if (Owner().ActiveInHierarchy()) {
        LoadIcon();
    }
}

void ShopNodeViewBase::OnEnabled() {
    // An image that is still off stands for an icon not yet shown. Without an id the node has
    // never had a line, and there is nothing to load.
    if (m_IconAssetNameId && !m_IconImage->Owner().ActiveSelf()) {
        LoadIcon();
    }
}

void ShopNodeViewBase::LoadIcon() {
    StartRoutine(IconLoadUtility::SetIconImage(m_IconImage, IconKind(), *m_IconAssetNameId));
}

void ShopNodeViewPriced::ShowDetails(const ShopGetObjectInfo& line) {
    // Both labels get the price, but only the plate of the matching currency is on; a line priced
    // in any other kind shows neither.
    m_HanamaruPlate_Gold_Obj->SetActive(ObjKind(line.purchase_kind) == ObjKind::HANAMARU_GOLD);
    m_HanamaruPlate_Normal_Obj->SetActive(ObjKind(line.purchase_kind) == ObjKind::HANAMARU);
    m_HanamaruPlate_Gold_txt->text = std::to_string(line.purchase_value);
    m_HanamaruPlate_Nomal_txt->text = std::to_string(line.purchase_value);
    m_SeleImage->SetActive(line.sale_type != 0);
}

void ItemListNodeMaterialView::ShowDetails(const ShopGetObjectInfo& line) {
    m_HaveNum->text = HeldMaterialText(
        line.obj_id, ItemManager::Instance()->HeldAmount(ObjKind::MATERIAL, line.obj_id));
}

void ShopNodeBase::Init(NoParameterDel callback) {
    m_View->m_OnItemClick = [this] { OnOpenShopPopup(); };
    // The pointer can be dereferenced without a test: the model starts with an empty record, and
    // SetNodeData makes a new one each time.
    m_Model.NodeData().Subscribe(this, [this](const auto& data) { m_View->ChangeNodeData(*data); });
    m_ShopWindowReturnCallback = callback;
}

// Defined in this source file, so only subclasses implemented here can use it; one elsewhere would
// need the definition moved to the header.
template <class Dialog, class Para>
void ShopNodeBase::Offer() {
    BaseUIManager::Instance()->Open<Dialog>(std::make_shared<Para>(
        std::make_shared<ShopGetObjectInfo>(m_Model.NodeData().Get()->m_ShopItem),
        Para::FromShopKind::Seclet, Para::CharaImage::Shop, m_ShopWindowReturnCallback));
}

void ShopNodeGoods::OnOpenShopPopup() {
    Offer<ShopPurchaseWindowGoods, ShopPurchaseGoodsPara>();
}

void ShopNodeMaterial::OnOpenShopPopup() {
    Offer<ShopPurchaseWindowMaterial, ShopPurchaseMaterialPara>();
}

}  // namespace Ovlo
