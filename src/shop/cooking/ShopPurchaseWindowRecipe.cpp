/*
 * Draws one recipe with a row for each ingredient, and leads the player from the purchase button
 * to a cooked dish. The view fills in icon, name and text, while the window clones the ingredient
 * rows and rebuilds them at each open and reopen, since holdings may have changed in between. A
 * purchase first closes the window; then MakeDish picks between cooking at once, offering to buy
 * the shortage, and a shortage message. The cooking paths meet in CheckTransition, which either
 * asks for a place or cooks at the given one. The dialog's parameter object carries the recipe and
 * its origin through all these steps.
 */
#include "shop/cooking/ShopPurchaseWindowRecipe.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "field/FieldUIManager.h"
#include "field/spaces/SpaceData.h"
#include "model/master/MasterData.h"
#include "model/player/PurchaseDataManager.h"
#include "model/player/UserPrefs.h"
#include "shop/ShopCommonMethod.h"
#include "shop/buying/ShopPurchaseWindowMaterial.h"
#include "shop/cooking/SelectPositionWindow.h"
#include "shop/cooking/ShopPurchaseRecipeNode.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

using namespace ShopConstData;

const RegisterComponents<ShopPurchaseWindowRecipe, ShopPurchaseViewRecipe> registered;

void ShopPurchaseViewRecipe::OnOpenBeforAni(WindowParameter& p) {
    ShowRecipe(p);
    buttonNegative->interactable = !UserPrefs::IsTutorial();
    ShopCommonMethod::PointAtInTutorial(transPositiveButton);
}

// The reference cast throws std::bad_cast if the window was opened with another parameter type. A
// recipe whose is_cooking is unset shows the question text for both name and description, though
// its icon is still loaded.
void ShopPurchaseViewRecipe::ShowRecipe(WindowParameter& p) {
    const ShopGetRecipeInfo& recipe = dynamic_cast<ShopPurchaseRecipePara&>(p).item;
    ShowIcon(m_IconImg, ObjKind::RECIPE, recipe.id);
    m_IconImg->color = ShopCommonMethod::CheckPurchaseNotMatForRecipe(recipe.id)
                           ? Colors::White
                           : SHOP_ICON_COLOR_GRAY;
    m_PurchaseName->text = recipe.is_cooking ? recipe.name : SHOP_ITEM_QUESTION_NAME;
    m_FlavorText->text = recipe.is_cooking ? recipe.description : SHOP_ITEM_QUESTION_NAME;
}

void ShopPurchaseWindowRecipe::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    CreateRecipeMaterialNode();
}

void ShopPurchaseWindowRecipe::OnReopenBeforeAni(WindowParameter& p) {
    WindowBase::OnReopenBeforeAni(p);
    CreateRecipeMaterialNode();
}

void ShopPurchaseWindowRecipe::CreateRecipeMaterialNode() {
    // The exchange empties the member list before the old rows are destroyed, so the loop below
    // starts from nothing and a reopen doesn't double the rows.
    for (const Ref<GameObject>& row : std::exchange(m_MatNodeList, {})) {
        row->DestroyImmediate();
    }
    for (const auto& ingredient : MasterRows<RecipeMaterialMasterDataList>(Para().item.id)) {
        const Ref<GameObject> row =
            m_MatNodeList.emplace_back(m_MaterialNode->Clone(m_LayoutGroup));
        row->SetActive(true);
        row->GetComponent<ShopPurchaseRecipeNode>()->Init(
            ingredient, [this](auto node) { BuyMaterial(*node); });
    }
    // A bar is shown only between two rows: with three ingredients, bars 0 and 1 are on (1 < 3, 2
    // < 3) and bar 2 is off (3 < 3 fails). With one row or none, no bar shows.
    for (std::size_t i = 0; i < m_HorizontalBarImages.size(); ++i) {
        m_HorizontalBarImages[i]->SetActive(i + 1 < m_MatNodeList.size());
    }
}

void ShopPurchaseWindowRecipe::BuyMaterial(const ShopPurchaseRecipeNode& node) {
    const auto line = node.GetMaterialInfo();
    if (!line) {
        return;
    }
    const auto para = std::make_shared<ShopPurchaseMaterialPara>(line);
    para->IsStandby = true;
    // Set before the window is told to close, because the material dialog is opened from this
    // callback and not from here. The lambda shares ownership of the parameters, which outlive
    // this call that way.
    callback = [this, para] { baseUIManager->Open<ShopPurchaseWindowMaterial>(para); };
    CloseWindowAndSetStandBy();
}

void ShopPurchaseWindowRecipe::OnPurchase() {
    // A recipe without ingredient rows has nothing to cook from, so the press merely closes the
    // window.
    if (m_MatNodeList.empty()) {
        return CloseWindow();
    }
    CloseThen([this] { MakeDish(); });
}

// The order of the tests matters: enough materials cook at once with an empty shopping list, and
// only then is a shortage list asked for. Without such a list nothing can be bought to fill the
// gap, and the player just gets the message, by a different call depending on whether the shop is
// open.
void ShopPurchaseWindowRecipe::MakeDish() {
    const int recipeId = Para().item.id;
    if (ShopCommonMethod::CheckMakeRecipe(recipeId)) {
        CheckTransition({});
    } else if (const auto shortage = ShopCommonMethod::GetShortageMaterialList(recipeId)) {
        BuyMaterialAndMakeDish(*shortage);
    } else if (Para().IsOpenShop) {
        FieldUIManager::Instance()->Tell(TEXT_SHORTAGE_MATERIAL);
    } else {
        FieldUIManager::Instance()->OnShoratageHanamaru(TEXT_SHORTAGE_MATERIAL, false, false);
    }
}

void ShopPurchaseWindowRecipe::BuyMaterialAndMakeDish(const ShopLines& shortage) {
    // Summed in 64 bits and compared with the purse before the question is asked, so a player who
    // can't pay never sees the offer.
    std::int64_t total = 0;
    for (const auto& line : shortage) {
        total += line->purchase_value;
    }
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    if (PurchaseDataManager::Instance()->FindHanamaru() < total) {
        return windows->OnShoratageHanamaru(FieldUIManager::TEXT_SHORTAGE_HANAMERU,
                                            Para().IsOpenShop, true);
    }
    // The lambda holds its own copy of the list, so the answer doesn't depend on the caller's list
    // still existing.
    windows->Ask(Format(TEXT_BUY_MATERIAL_AND_MAKE_DISH, total),
                 [self = Keep(this), shortage] { self->CheckTransition(shortage); });
}

void ShopPurchaseWindowRecipe::CheckTransition(const ShopLines& shortage) const {
    const ShopPurchaseRecipePara& para = Para();
    const auto outdoor = StoredCooking(FieldType::Outdoor);
    // The player chooses a place only when coming from the icon with outdoor cooking open. From
    // the icon without it, or from a table, the dish goes to the field type in the parameters. An
    // origin of MAX, the default, does nothing.
    if (para.m_FromKind == ShopFromKind::SHOP_ICON && outdoor && outdoor->is_open) {
        BaseUIManager::Instance()->Open<SelectPositionWindow>(
            std::make_shared<SelectPositionWindowPara>(para.item, shortage));
    } else if (para.m_FromKind != ShopFromKind::MAX) {
        ShopCommonMethod::ConfirmAndMakeDish(para.m_FieldType, para.item.id, shortage);
    }
}

}  // namespace Ovlo
