#pragma once

#include <optional>

#include "foundation/DateTime.h"
#include "model/shop/ShopRecords.h"

namespace Ovlo {
inline namespace ApiData {

/// The lines of one shop, and the badge of its tab.
struct ShopObjectInfo {
    explicit ShopObjectInfo(int shopID, ShopLines objectInfo = {})
        : shop_id(shopID),
          shop_get_object_infos(std::move(objectInfo)),
          shop_get_tab_badge{shopID, false} {}

    int shop_id;
    ShopLines shop_get_object_infos;
    ShopGetTabBadge shop_get_tab_badge;
};

/// The lineup as the server last listed it. Every shop screen reads it from the data store.
struct ShopInfos : BaseData {
    ShopInfos() = default;
    ShopInfos(std::optional<ShopVideoAdInfo> adInfo, std::optional<ShopOpenInfo> openInfo,
              ShopLines getObjectInfo, RecipeLines recipeInfo,
              const std::vector<ShopGetTabBadge>& tabBadge = {});

    std::optional<ShopVideoAdInfo> ad_get_shop_info;
    std::optional<ShopOpenInfo> shop_get_shop_info;
    /// The lines of the last answer, whichever shops they belong to.
    ShopLines shop_get_object_info;
    RecipeLines shop_get_recipe_info;
    std::optional<ShopGetTabBadge> shop_recipe_tab_badge;
    /// The lines by shop, in order of first appearance.
    std::vector<std::shared_ptr<ShopObjectInfo>> shop_object_info;

    /// Null when that shop has no lines.
    std::shared_ptr<ShopObjectInfo> FindGroup(int shopID) const;
    /// The same, but a missing group is added.
    ShopObjectInfo& Group(int shopID);

    /// The rice ball of the stored lineup: the recipe that is always there to be cooked, and the
    /// only one the tutorial shows. Null when nothing is stored or the answer lacked it.
    static std::shared_ptr<ShopGetRecipeInfo> StoredRiceBall();

    bool OpenSecretShop() const;
    /// The time until the secret shop closes. In the last minute it is a second more, so that a
    /// countdown never reads 0 while the shop is open.
    TimeSpan ShopCloseTimeSpan() const;
};

}  // namespace ApiData

/// The "new" marks that the player has seen, and the server has not yet been told of.
struct ShopNewUpdateData : BaseData {
    std::vector<int> itemId;
    std::vector<int> recipeId;
    std::vector<int> tabId;
};

}  // namespace Ovlo
