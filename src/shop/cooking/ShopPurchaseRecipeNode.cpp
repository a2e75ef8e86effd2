/*
 * Shows one material that a recipe needs, with the needed and held counts, and finds the shop line
 * that sells it. Init fills the whole node; a tap passes the node to the given handler, and
 * GetMaterialInfo looks up the line on sale.
 */
#include "shop/cooking/ShopPurchaseRecipeNode.h"

#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/shop/ShopConstData.h"
#include "model/shop/ShopInfos.h"
#include "model/shop/VideoAdRiceBallData.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<ShopPurchaseRecipeNode> registered;

void ShopPurchaseRecipeNode::Init(const RecipeMaterialMasterData& recipeMaterial,
                                  ParameterDel<Ref<ShopPurchaseRecipeNode>> onClickItem) {
    // Set first, because the icon, the name and GetMaterialInfo below all depend on it.
    m_MaterialId = recipeMaterial.obj_id;
    m_ShopBtn = [this, onClickItem] { onClickItem(this); };
    ShowIcon(m_MaterialImage, ObjKind::MATERIAL, m_MaterialId);
    materialName->text = MasterName<MaterialMasterDataList>(m_MaterialId);
    onSaleMark->SetActive(GetMaterialInfo() != nullptr);
    m_VideoAdRiceBallText->SetActive(
        VideoAdRiceBallData::ShowRiceBallVideoAdMessage(recipeMaterial.id));

    // The infinity text and the counts exclude each other, so one or the other shows.
    m_InfinityText->SetActive(recipeMaterial.IsInfinity());
    for (const Ref<Label>& count : {m_NecessaryNum, m_PossessionNum, m_SlashText}) {
        count->SetActive(!recipeMaterial.IsInfinity());
    }
    const auto held = ItemManager::Instance()->GetItemData(ObjKind::MATERIAL, m_MaterialId);
    m_NecessaryNum->text = std::to_string(recipeMaterial.obj_value);
    m_PossessionNum->text = std::to_string(held ? held->obj_value : 0);
    // With 3 needed, holding 2 or having no record turns the count red and the icon grey; holding
    // 3 leaves both colours alone.
    if (!held || held->obj_value < recipeMaterial.obj_value) {
        m_PossessionNum->color = ShopConstData::SHOP_ICON_COLOR_RED;
        m_MaterialImage->color = ShopConstData::SHOP_ICON_COLOR_GRAY;
    }
}

// Null when no shop data is stored, the material shop has no group or no line matches; callers
// must test it, as Init does for the sale mark.
std::shared_ptr<ShopGetObjectInfo> ShopPurchaseRecipeNode::GetMaterialInfo() const {
    const auto shops = Stored<ShopInfos>();
    const auto group = shops ? shops->FindGroup(int(ShopID::MATERIAL)) : nullptr;
    const auto sellsIt = [this](const auto& line) { return line->obj_id == m_MaterialId; };
    return group ? Helper::Find(group->shop_get_object_infos, sellsIt) : nullptr;
}

}  // namespace Ovlo
