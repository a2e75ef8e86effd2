#pragma once

#include "engine/widgets/Label.h"
#include "foundation/Delegates.h"
#include "model/master/MasterRows.h"
#include "model/shop/ShopRecords.h"

namespace Ovlo {

/// One ingredient in the recipe dialog: how many are held, and how many are needed. A tap on one
/// that is on sale leads to buying it.
class ShopPurchaseRecipeNode : public Component {
public:
    void Init(const RecipeMaterialMasterData& recipeMaterial,
              ParameterDel<Ref<ShopPurchaseRecipeNode>> onClickItem);
    /// The material shop's line for it; null when there is none.
    std::shared_ptr<ShopGetObjectInfo> GetMaterialInfo() const;
    void OnClick_Shop() { m_ShopBtn(); }

private:
    Ref<Image> m_MaterialImage;
    Ref<Label> materialName;
    Ref<Label> m_NecessaryNum;
    Ref<Label> m_PossessionNum;
    Ref<Label> m_SlashText;
    Ref<Label> m_InfinityText;
    Ref<Label> m_VideoAdRiceBallText;
    Ref<GameObject> onSaleMark;
    NoParameterDel m_ShopBtn;
    int m_MaterialId = 0;

    OVLO_DESCRIBE(ShopPurchaseRecipeNode, (Component), m_MaterialImage, materialName,
                  m_NecessaryNum, m_PossessionNum, m_SlashText, m_InfinityText,
                  m_VideoAdRiceBallText, onSaleMark, OnClick_Shop)
};

}  // namespace Ovlo
