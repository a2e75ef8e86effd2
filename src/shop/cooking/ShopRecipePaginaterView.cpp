/*
 * Lists the stored recipes page by page and keeps their "new" marks and the tab's badge in step.
 * Each update copies the stored list, refreshes the marks on the shared records, retires the badge
 * if no mark is left, and only then filters what is drawn. A change in the held materials triggers
 * the same update through ItemManager. The tutorial has its own, narrower update, and a static
 * method opens the cooking dialog for a recipe.
 */
#include "shop/cooking/ShopRecipePaginaterView.h"

#include "engine/scene/ComponentType.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "shop/NewMarks.h"
#include "shop/ShopScreen.h"
#include "shop/cooking/ShopPurchaseWindowRecipe.h"

namespace Ovlo {

const RegisterComponents<ShopRecipePaginaterView, ShopRecipeCellView> registered;

namespace {

RecipeLines StoredRecipes() {
    const auto shops = Stored<ShopInfos>();
    return shops ? shops->shop_get_recipe_info : RecipeLines();
}

// Points into the stored record, so a change made through the pointer changes the stored badge
// itself. Null when either the shop data or the badge is missing.
ShopGetTabBadge* StoredBadge() {
    const auto shops = Stored<ShopInfos>();
    return shops && shops->shop_recipe_tab_badge ? &*shops->shop_recipe_tab_badge : nullptr;
}

}  // namespace

void ShopRecipeCellView::UpdateCellData(const std::shared_ptr<ShopGetRecipeInfo>& itemData) {
    Data = itemData;
    iconExtraView->UpdateData(*itemData);
}

void ShopRecipePaginaterView::ShowMakingWindow(std::shared_ptr<ShopGetRecipeInfo> recipe,
                                               const IDishsReservationPlace& place,
                                               bool isOpenShop) {
    // The parameters take a copy of the recipe, so the dialog doesn't follow later changes to the
    // listed record.
    BaseUIManager::Instance()->Open<ShopPurchaseWindowRecipe>(
        std::make_shared<ShopPurchaseRecipePara>(*recipe, place.GetShopFromKind(),
                                                 place.GetSelectedDishType(), isOpenShop));
}

void ShopRecipePaginaterView::OnCreated() {
    PagedList::OnCreated();
    ItemManager::Instance()->SetCallBack(ObjKind::MATERIAL, this, [this] { UpdateData(); });
}

void ShopRecipePaginaterView::UpdateData() {
    // The list is a copy but its elements are shared pointers: the marks written below reach the
    // stored records, while the erase further down only shortens this copy.
    RecipeLines recipes = StoredRecipes();
    for (const auto& recipe : recipes) {
        recipe->IsNew = recipe->is_new = NewMarks::IsNew(*recipe);
    }
    // Tested before the filter is applied. Otherwise a filter that hides the last new recipe would
    // take the badge off the tab. An empty list counts as having no new recipe.
    if (std::ranges::none_of(recipes, &ShopGetRecipeInfo::IsNew)) {
        RetireTabBadge();
    }
    std::erase_if(recipes, [this](const auto& recipe) { return !PassesFilter(*recipe); });
    PagedList::UpdateData(std::move(recipes), PageIndex());
}

void ShopRecipePaginaterView::TutorialUpdate() {
    RecipeLines recipes = StoredRecipes();
    // Neither the material filter nor NewMarks is consulted here; the mark is taken as it stands
    // in the record.
    std::erase_if(recipes,
                  [](const auto& recipe) { return !RecipeMasterData::IsRiceBall(recipe->id); });
    for (const auto& recipe : recipes) {
        recipe->IsNew = recipe->is_new;
    }
    PagedList::UpdateData(std::move(recipes), PageIndex());
}

void ShopRecipePaginaterView::UpdateIconNewOnTab(bool isOpen) {
    m_IconNewOnTab->SetActive(NewMarks::RefreshTab(StoredBadge(), isOpen));
}

void ShopRecipePaginaterView::SeeMark(const ShopGetRecipeInfo& recipe) {
    // The tests run in this order on purpose: See is called for a marked recipe even in the
    // tutorial, and only the redraw is held back. UpdateData there would replace the tutorial's
    // short list with the full lineup.
    if (recipe.IsNew && NewMarks::See(recipe) && !UserPrefs::IsTutorial()) {
        UpdateData();
    }
}

bool ShopRecipePaginaterView::PassesFilter(const ShopGetRecipeInfo& recipe) const {
    // A recipe passes if at least one of its ingredient rows names the filter's material.
    return !filterMaterial ||
           std::ranges::count(MasterRows<RecipeMaterialMasterDataList>(recipe.id),
                              filterMaterial->id, &RecipeMaterialMasterData::obj_id) > 0;
}

void ShopRecipePaginaterView::RetireTabBadge() {
    if (m_IconNewOnTab) {
        m_IconNewOnTab->SetActive(false);
    }
    // The badge is retired even where this list has no tab icon; the icon only decides whether
    // that goes through NewMarks::See or stays a local change.
    ShopGetTabBadge* badge = StoredBadge();
    if (badge && m_IconNewOnTab) {
        NewMarks::See(*badge);
    } else if (badge) {
        // The player has not seen the tab itself, so there is nothing to report.
        badge->is_new = false;
    }
}

}  // namespace Ovlo
