/*
 * Sorts the server's flat list of shop lines into one group per shop, then answers questions about
 * the secret shop's closing time. The groups share their line objects with the flat list, so a
 * change to a line shows in both.
 */
#include "model/shop/ShopInfos.h"

#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "foundation/Helper.h"
#include "model/master/MasterRows.h"

namespace Ovlo {

ShopInfos::ShopInfos(std::optional<ShopVideoAdInfo> adInfo, std::optional<ShopOpenInfo> openInfo,
                     ShopLines getObjectInfo, RecipeLines recipeInfo,
                     const std::vector<ShopGetTabBadge>& tabBadge)
    : ad_get_shop_info(std::move(adInfo)),
      shop_get_shop_info(std::move(openInfo)),
      shop_get_object_info(std::move(getObjectInfo)),
      shop_get_recipe_info(std::move(recipeInfo)) {
    for (const auto& line : shop_get_object_info) {
        Group(line->shop_id).shop_get_object_infos.push_back(line);
    }
    // Runs after the lines are grouped, because a badge is attached to an existing group and does
    // not create one: a badge for shop 7 is dropped if no line has `shop_id` 7.
    for (const ShopGetTabBadge& badge : tabBadge) {
        if (badge.shop_id == ShopGetTabBadge::RECIPE_TAB) {
            shop_recipe_tab_badge = badge;
        } else if (const auto group = FindGroup(badge.shop_id)) {
            group->shop_get_tab_badge = badge;
        }
    }
}

std::shared_ptr<ShopObjectInfo> ShopInfos::FindGroup(int shopID) const {
    const auto found = std::ranges::find(shop_object_info, shopID, &ShopObjectInfo::shop_id);
    return found == shop_object_info.end() ? nullptr : *found;
}

// The reference stays valid when more groups are added, since the vector holds pointers and the
// group itself does not move.
ShopObjectInfo& ShopInfos::Group(int shopID) {
    if (const auto group = FindGroup(shopID)) {
        return *group;
    }
    return *shop_object_info.emplace_back(std::make_shared<ShopObjectInfo>(shopID));
}

std::shared_ptr<ShopGetRecipeInfo> ShopInfos::StoredRiceBall() {
    const auto shop = Stored<ShopInfos>();
    const auto isRiceBall = [](const auto& recipe) {
        return RecipeMasterData::IsRiceBall(recipe->id);
    };
    return shop ? Helper::Find(shop->shop_get_recipe_info, isRiceBall) : nullptr;
}

// Without open info the secret shop counts as closed.
bool ShopInfos::OpenSecretShop() const {
    // A close date that is no date reads as long past.
    return shop_get_shop_info && DateUtils::GetDateTimeFromString(shop_get_shop_info->close_date) >=
                                     DateUtils::GetCurrentTime();
}

TimeSpan ShopInfos::ShopCloseTimeSpan() const {
    if (!shop_get_shop_info) {
        return {};
    }
    const TimeSpan left = DateUtils::GetDateTimeFromString(shop_get_shop_info->close_date) -
                          DateUtils::GetCurrentTime();
    // With 30 seconds left the result is 31 seconds, and with 0.4 seconds it is 1.4, which still
    // shows as 1 when cut to whole seconds. A full minute or more is returned unchanged.
    const bool isLastMinute = left < TimeSpan::FromMinutes(1) && left != TimeSpan();
    return isLastMinute ? left + TimeSpan::FromSeconds(1) : left;
}

}  // namespace Ovlo
