/*
 * Answers the shop requests: listing, buying, clearing new marks, showing holdings and opening the
 * secret shop by video. A handler applies its change first and builds the shop lines afterwards,
 * so that stock and marks are current. BuyItemList is shared with cooking, which buys missing
 * materials in the same request.
 */
#include "service/api/Endpoints.h"
#include "service/api/Records.h"
#include "service/rules/Shop.h"

namespace Ovlo::Server {
namespace {

/// The game takes a missing record to mean that the secret shop is shut.
Json WithSecretShop(const Game& game, Json answer) {
    if (IsSecretShopOpen(game)) {
        answer["shop_get_shop_info"] = Records::SecretShop(game);
    }
    return answer;
}

Json ListShops(Call& call) {
    const Game game = call.Play();
    Json badges = Json::array();
    for (const int tab : SHOP_TABS) {
        badges.push_back({{"shop_id", tab}, {"is_new", IsTabNew(game, tab)}});
    }
    // Before the tutorial is finished both dates are sent empty; after that they span the current
    // day.
    const bool offersVideo = game.player.HasFinishedTutorial();
    const std::vector shops{GOODS_SHOP, MATERIAL_SHOP, game.master.tuning.secretShop};
    return WithSecretShop(game, {{"ad_get_shop_info",
                                  {{"from_date", offersVideo ? DateText(StartOfDay(game.now)) : ""},
                                   {"to_date", offersVideo ? DateText(EndOfDay(game.now)) : ""}}},
                                 {"shop_get_object_info", Records::ShopLines(game, shops)},
                                 {"shop_get_recipe_info", Records::Recipes(game)},
                                 {"shop_get_tab_badge", badges}});
}

Json PurchaseItems(Call& call) {
    const Game game = call.Play();
    // A missing list reads as an empty one, so both are refused here. Cooking calls BuyItemList
    // without this check, since it may have nothing to buy.
    Require(!call.params.Records("item_list").empty(), ErrorCode::Request);
    const Json purchase = BuyItemList(call);
    return WithSecretShop(
        game, {{"shop_purchase_item", purchase},
               {"shop_get_object_info", Records::ShopLines(game, {call.params.Int("shop_id")})}});
}

Json UpdateNewMarks(Call& call) {
    const Params& params = call.params;
    // Each of the three lists may be left out and then counts as empty.
    MarkSeen(call.Play(), params.Ints("shop_item_id"), params.Ints("recipe_id"),
             params.Ints("tab"));
    return {{"shop_update_new", true}};
}

Json ListHoldings(Call& call) {
    const Game game = call.Play();
    // The full holdings come first, then the goods and the materials again under keys of their
    // own.
    return {{"user_get_object_info", Records::Holdings(game.player)},
            {"user_get_goods_info", Records::Holdings(game.player, Kind::Goods)},
            {"user_get_material_info", Records::Holdings(game.player, Kind::Material)},
            {"shop_get_object_info", Records::ShopLines(game, call.params.Ints("shop_id"))},
            {"shop_get_recipe_info", Records::Recipes(game)}};
}

Json WatchShopVideo(Call& call) {
    const Game game = call.Play();
    // The check stands before OpenSecretShop, so a refused request does not open the shop.
    Require(game.player.HasFinishedTutorial(), ErrorCode::Video);
    OpenSecretShop(game);
    return WithSecretShop(game, {{"ad_shop_update", true},
                                 {"shop_get_object_info",
                                  Records::ShopLines(game, {game.master.tuning.secretShop})}});
}

constexpr Endpoint ENDPOINTS[] = {
    {"shop", ListShops},
    {"shop/purchase", PurchaseItems, Retry::ByToken},
    {"shop/new/update", UpdateNewMarks, Retry::ByToken},
    {"user/object", ListHoldings},
    {"ad/shop/update", WatchShopVideo},
};

}  // namespace

std::span<const Endpoint> ShopEndpoints() {
    return ENDPOINTS;
}

// Reads all the orders before buying, so a malformed item refuses the request before Buy is
// called. The orders go to Buy in one call and share a single shop_id.
Json BuyItemList(Call& call) {
    std::vector<Order> orders;
    for (const Params& item : call.params.Records("item_list")) {
        orders.push_back({item.Int("shop_item_id"), item.Int("num")});
    }
    return Records::Purchased(Buy(call.Play(), call.params.Int("shop_id"), orders));
}

}  // namespace Ovlo::Server
