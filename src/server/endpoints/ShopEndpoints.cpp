/*
 * Takes the answers of the shop calls into the stored ShopInfos and the holdings. A full lineup or
 * an inventory answer replaces the ShopInfos object, whereas the other lineup answers edit a
 * stored one in place, so whoever shares it sees the change. The lines are kept both as one flat
 * list and in a group for each shop, and a merge has to update both.
 */
#include "server/endpoints/ShopEndpoints.h"

#include "foundation/DataStore.h"
#include "model/player/ItemManager.h"

namespace Ovlo {

namespace {

/// Takes an answer about one shop into the stored lineup, which keeps the other shops' lines.
void MergeShop(std::optional<int> shopID, const std::optional<ShopOpenInfo>& secretShop,
               const ShopLines& lines) {
    const auto shops = StoredOrNew<ShopInfos>();
    // Overwrites even with nullopt: an answer without a secret shop removes the stored one.
    shops->shop_get_shop_info = secretShop;
    shops->shop_get_object_info = lines;
    // Without an id no group can be chosen, so the groups keep their lines and just the flat list
    // changes.
    if (shopID) {
        shops->Group(*shopID).shop_get_object_infos = lines;
    }
}

}  // namespace

void ShopPurchaseItem::UpdateHoldings() const {
    ItemManager::Instance()->UpdateItemDataByDiff(add_object);
    // Goes in second, so that the total in sub_object stands for a thing that is in both lists.
    ItemManager::Instance()->UpdateItemDataByDiff(sub_object);
}

void ApiShopItemList::APIDataCache(const ResponseData& response) {
    Store(std::make_shared<ShopInfos>(response.ad_get_shop_info, response.shop_get_shop_info,
                                      response.shop_get_object_info, response.shop_get_recipe_info,
                                      response.shop_get_tab_badge));
}

void ApiShopPurchase::APIDataCache(const ResponseData& response) {
    const ShopLines& lines = response.shop_get_object_info;
    // The shop is known only from the first line, so the lines are taken to be all of one shop.
    // The check for an empty list also guards front().
    MergeShop(lines.empty() ? std::nullopt : std::optional(lines.front()->shop_id),
              response.shop_get_shop_info, lines);
    response.shop_purchase_item.UpdateHoldings();
}

void ApiShopNewUpdate::APIDataCache(const ResponseData&) {
    Store(std::make_shared<ShopNewUpdateData>());
}

void ApiInventoryList::APIDataCache(const ResponseData& response) {
    Store(std::make_shared<ShopInfos>(std::nullopt, std::nullopt, response.shop_get_object_info,
                                      response.shop_get_recipe_info));
    const auto order = std::make_shared<InventorySortData>();
    order->user_get_goods_info = response.user_get_goods_info;
    Store(order);
    ItemManager::Instance()->UpdateItemDataByDiff(response.user_get_goods_info);
    ItemManager::Instance()->UpdateItemDataByDiff(response.user_get_material_info);
}

void ApiUserObject::APIDataCache(const ResponseData& response) {
    ItemManager::Instance()->UpdateItemData(response.user_get_object_info);
    // Built even when a lineup is already stored, because its groups are what the loop below
    // copies from.
    const auto answered =
        std::make_shared<ShopInfos>(ShopVideoAdInfo(), ShopOpenInfo(),
                                    response.shop_get_object_info, response.shop_get_recipe_info);
    const auto shops = Stored<ShopInfos>();
    if (!shops) {
        return Store(answered);
    }
    // Changes just the recipes and the lines; the stored secret shop and video details stay as
    // they were.
    shops->shop_get_recipe_info = answered->shop_get_recipe_info;
    shops->shop_get_object_info = answered->shop_get_object_info;
    // Shops that the answer leaves out keep their lines: with lines of shop 3 alone, group 3 is
    // replaced and group 1 is untouched.
    for (const auto& group : answered->shop_object_info) {
        shops->Group(group->shop_id).shop_get_object_infos = group->shop_get_object_infos;
    }
}

void ApiVideoAdFromShop::APIDataCache(const ResponseData& response) {
    const std::optional<ShopOpenInfo>& secretShop = response.shop_get_shop_info;
    MergeShop(secretShop ? std::optional(secretShop->id) : std::nullopt, secretShop,
              response.shop_get_object_info);
}

}  // namespace Ovlo
