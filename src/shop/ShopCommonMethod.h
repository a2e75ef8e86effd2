#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Delegates.h"
#include "model/field/FieldData.h"

namespace Ovlo {

/// What the shop's windows share: reporting the "new" marks, and the road from a recipe to a dish
/// on the table.
namespace ShopCommonMethod {

enum class PriceKind { GOLD, NORMAL, MONEY, NONE, MAX };

/// Reports the marks that have been seen, if there are any, and then calls back.
void Connect_UpdateNewIcon(NoParameterDel callback);
PriceKind GetPriceKindForObjKind(int kind);

/// Whether the material, or each of the recipe's, has ever been held.
bool CheckPurchaseNotMatForMaterial(int materialId);
bool CheckPurchaseNotMatForRecipe(int recipeId);
/// Whether the holdings are enough to cook it now.
bool CheckMakeRecipe(int recipeId);
/// What must be bought first: copies of the shop's lines, with the missing count as `obj_value` and
/// the price of that many as `purchase_value`. Nothing when some of it is not on sale.
std::optional<ShopLines> GetShortageMaterialList(int recipeId);

/// Asks first when the new dish would replace one.
void MakeDishConfirmWindow(FieldType fieldType, NoParameterDel callback);
/// The rest of the road once the table is chosen: that question, the marks, and `MakeDishCom`.
void ConfirmAndMakeDish(FieldType fieldType, int dishId, ShopLines shortageMateral);
/// Buys what is missing and cooks, in one request. The rice ball may ask for a video first.
void MakeDishCom(FieldType fieldType, int dishId, ShopLines shortageMateral);
void MakeDishCom_OnSuccess(FieldType fieldType, int dishId);
/// Calls back at its end, or at once when it cannot be played.
void ShowMakingDishAni(int recipeId, NoParameterDel callback);

/// During the tutorial, puts an arrow on the button that the player is to press.
void PointAtInTutorial(const Ref<GameObject>& button);

}  // namespace ShopCommonMethod

}  // namespace Ovlo
