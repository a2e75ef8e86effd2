/*
 * Draws a recipe's icon and name from its record, with an extra view that adds the "new" mark on
 * top.
 */
#include "shop/cooking/RecipeIconView.h"

#include "engine/scene/ComponentType.h"
#include "model/shop/ShopConstData.h"
#include "shop/ShopCommonMethod.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

using namespace ShopConstData;

const RegisterComponents<RecipeIconView, RecipeIconExtraView> registered;

void RecipeIconView::UpdateData(const ShopGetRecipeInfo& itemData) {
    ShowIcon(m_IconImage, ObjKind::RECIPE, itemData.id);
    // Both colours are assigned, so a reused view loses its grey again. Name and tint are
    // independent: a recipe can be cookable and still nameless.
    m_IconImage->color =
        ShopCommonMethod::CheckMakeRecipe(itemData.id) ? Colors::White : SHOP_ICON_COLOR_GRAY;
    m_PlateName->text = itemData.is_cooking ? itemData.name : SHOP_ITEM_QUESTION_NAME;
}

void RecipeIconExtraView::UpdateData(const ShopGetRecipeInfo& itemData) {
    RecipeIconView::UpdateData(itemData);
    m_NewIconImage->SetActive(itemData.IsNew);
}

}  // namespace Ovlo
