#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseData.h"
#include "model/player/Item.h"

// The shops' parts of the server's answers.

namespace Ovlo {
inline namespace ApiData {

/// One line of a shop: what it sells (`obj_...`) and at what price (`purchase_...`).
struct ShopGetObjectInfo {
    /// Names the line in purchases and "new" marks.
    int id = 0;
    int shop_id = 0;
    std::string name;
    int obj_kind = 0;
    int obj_id = 0;
    int obj_value = 0;
    int purchase_kind = 0;
    int purchase_id = 0;
    int purchase_value = 0;
    int check_type = 0;
    int check_1 = 0;
    /// Unless 0, only `limit_count` more may be bought.
    int limit = 0;
    bool is_present = false;
    /// Unless 0, the line bears the sale mark.
    int sale_type = 0;
    std::string sale_text;
    std::string info;
    std::string from_date;
    std::string to_date;
    /// Whether the line may be shown.
    bool is_condition_enable = false;
    int limit_count = 0;
    bool is_new = false;

    OVLO_DESCRIBE(ShopGetObjectInfo, (), id, shop_id, name, obj_kind, obj_id, obj_value,
                  purchase_kind, purchase_id, purchase_value, check_type, check_1, limit,
                  is_present, sale_type, sale_text, info, from_date, to_date, is_condition_enable,
                  limit_count, is_new)
};

/// A recipe as the recipe shop lists it.
struct ShopGetRecipeInfo {
    int id = 0;
    std::string name;
    int lottery_count = 0;
    int lottery_cycle = 0;
    std::string description;
    /// Until this is set, the recipe's name and description stay a secret.
    bool is_cooking = false;
    bool is_new = false;
    /// The mark as shown, which the recipe list works out.
    bool IsNew = true;

    OVLO_DESCRIBE(ShopGetRecipeInfo, (), id, name, lottery_count, lottery_cycle, description,
                  is_cooking, is_new)
};

/// Lines are shared between the lists that show them, so a cleared mark is cleared everywhere.
using ShopLines = std::vector<std::shared_ptr<ShopGetObjectInfo>>;
using RecipeLines = std::vector<std::shared_ptr<ShopGetRecipeInfo>>;

/// Whether a shop's tab carries the new mark; `RECIPE_TAB` stands for the recipes.
struct ShopGetTabBadge {
    static constexpr int RECIPE_TAB = 0;

    int shop_id = 0;
    bool is_new = false;

    OVLO_DESCRIBE(ShopGetTabBadge, (), shop_id, is_new)
};

/// The secret shop: the shop id of its lines, and when it closes.
struct ShopOpenInfo {
    int id = 0;
    int group_id = 0;
    std::string close_date;

    OVLO_DESCRIBE(ShopOpenInfo, (), id, group_id, close_date)
};

/// The period in which a video opens the secret shop.
struct ShopVideoAdInfo {
    std::string from_date;
    std::string to_date;

    OVLO_DESCRIBE(ShopVideoAdInfo, (), from_date, to_date)
};

/// The player's goods in the order in which the inventory shows them.
struct InventorySortData : BaseData {
    ItemList user_get_goods_info;
};

}  // namespace ApiData
}  // namespace Ovlo
