#pragma once

#include "model/master/MasterRows.h"
#include "shop/cooking/RecipeIconView.h"
#include "ui/lists/PagedList.h"

namespace Ovlo {

class IDishsReservationPlace;

class ShopRecipeCellView
    : public PagedCell<std::shared_ptr<ShopGetRecipeInfo>, ShopRecipeCellView> {
public:
    std::shared_ptr<ShopGetRecipeInfo> Data;

    void UpdateCellData(const std::shared_ptr<ShopGetRecipeInfo>& itemData) override;

private:
    Ref<RecipeIconExtraView> iconExtraView;

    OVLO_DESCRIBE(ShopRecipeCellView, (PagedCell), iconExtraView)
};

/// The stored lineup's recipes. It redraws whenever the player's materials change.
class ShopRecipePaginaterView
    : public PagedList<std::shared_ptr<ShopGetRecipeInfo>, ShopRecipeCellView> {
public:
    /// Opens the recipe's dialog. `isOpenShop` is whether the shop lies under it.
    static void ShowMakingWindow(std::shared_ptr<ShopGetRecipeInfo> recipe,
                                 const IDishsReservationPlace& place, bool isOpenShop);

    /// Stays on its page.
    void UpdateData();
    /// Lists the rice ball alone.
    void TutorialUpdate();
    /// From the next update on, only the recipes that use the material; null for all.
    void SetFilter(std::shared_ptr<const MaterialMasterData> material) {
        filterMaterial = std::move(material);
    }
    void UpdateIconNewOnTab(bool isOpen);
    /// Takes the "new" mark off a recipe that the player has opened.
    void SeeMark(const ShopGetRecipeInfo& recipe);

protected:
    void OnCreated() override;

private:
    bool PassesFilter(const ShopGetRecipeInfo& recipe) const;
    void RetireTabBadge();

    /// Only the shop's list has a tab.
    OptionalRef<GameObject> m_IconNewOnTab;
    std::shared_ptr<const MaterialMasterData> filterMaterial;

    OVLO_DESCRIBE(ShopRecipePaginaterView, (Paginater), m_IconNewOnTab)
};

}  // namespace Ovlo
