#include "Harness.h"

namespace Ovlo::Server {
namespace {

using ServerShop = ServerTest;
using ServerPost = ServerTest;
using enum PlayerPreset;

TEST_F(ServerShop, ARefusedPurchaseOrDishChangesNothing) {
    Given(Settled, {"hold coin 199", "hold gold 9", "hold material 14 98"});
    const Json before = Snapshot();
    Json partlyAffordable = Order(3, 302, 6);
    partlyAffordable["item_list"].push_back(Order(3, 315, 1)["item_list"][0]);
    const std::tuple<const char*, Json, int> cases[] = {
        {"shop/purchase", Order(2, 202, 1), 40100},
        {"shop/purchase", Order(1, 105, 1), 40100},
        {"shop/purchase", partlyAffordable, 40100},
        {"shop/purchase", Order(2, 201, 1), 38003},
        {"shop/purchase", Order(3, 314, 2), 39000},
        {"shop/purchase", Order(3, 304, 1), 38000},
        {"shop/purchase", Order(3, 1302, 1), 38000},
        {"shop/purchase", Order(101, 1302, 1), 38001},
        {"cooking/create", Dish(1, 2), 40101},
        {"cooking/create", Dish(1, 4, Order(3, 313, 1)["item_list"]), 40101},
        {"cooking/create", Dish(2, 1), 35000},
        {"cooking/create", Dish(1, 13), 35000},
    };
    for (const auto& [path, record, code] : cases) {
        const Reply reply = phone->Send(path, record);
        EXPECT_EQ(reply.Code(), code) << record;
        EXPECT_EQ(reply.envelope["retry"], 2);
        EXPECT_NE(reply.envelope["error_title"], "");
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerShop, CookingBuysWhatIsMissingAndReportsNewTotals) {
    Given(Settled, {"hold coin 100", "hold material 14 3"});
    const Json cooked = phone->Ask("cooking/create", Dish(1, 3, Order(3, 312, 1)["item_list"]));
    EXPECT_EQ(cooked["shop_purchase_item"]["add_object"], Json::array({Item(210, 12, 1)}));
    EXPECT_EQ(cooked["shop_purchase_item"]["sub_object"], Json::array({Item(110, 1, 80)}));
    EXPECT_EQ(cooked["cooking_create"]["sub_object"], Json({Item(210, 14, 2), Item(210, 12, 0)}));
    EXPECT_EQ(cooked["field_get_cooking_info"][0], cooked["cooking_create"]["cooking"]);

    const Json holdings = phone->Ask("user/object", {{"shop_id", {0, 3}}});
    EXPECT_EQ(Where(holdings["user_get_material_info"], "obj_id", 12), Item(210, 12, 0));
    EXPECT_EQ(Where(holdings["shop_get_recipe_info"], "id", 3)["is_cooking"], true);
    EXPECT_EQ(Where(holdings["shop_get_recipe_info"], "id", 2)["is_cooking"], false);
}

TEST_F(ServerShop, EveryThirdRiceBallAsksForAVideo) {
    Given(Settled);
    std::vector<bool> asks{Home()["ad_get_cooking_info"]};
    for (int i = 0; i < 4; ++i) {
        asks.push_back(phone->Ask("cooking/create", Dish(1, 1))["ad_get_cooking_info"]);
    }
    EXPECT_EQ(asks, std::vector({false, true, false, false, true}));
}

TEST_F(ServerShop, AnAreaCostsFreeGoldFirstAndOpensTheOutdoorTable) {
    Given(Settled, {"hold gold 12", "hold paid-gold 20"});
    const Json line = Where(Home()["shop_get_object_info"], "obj_id", 6);
    const Json bought = phone->Ask("shop/purchase", Order(1, line["id"], 1))["shop_purchase_item"];
    EXPECT_EQ(bought["add_object"], Json::array({Item(230, 6, 1)}));
    EXPECT_EQ(bought["sub_object"], Json({Item(100, 1, 17), Item(100, 2, 0)}));
    EXPECT_EQ(phone->Send("shop/purchase", Order(1, line["id"], 1)).Code(), 38003);
    phone->Ask("goods/set", Placement(2, 6, 1));
    EXPECT_NE(phone->Ask("cooking/create", Dish(2, 1))["field_get_area_info"][5]["chara_id"], 0);
}

TEST_F(ServerShop, TheSecretShopOpensForHalfAnHourWithFreshStock) {
    Given(Rich);
    EXPECT_FALSE(phone->Ask("shop").contains("shop_get_shop_info"));
    const Json opened = phone->Ask("ad/shop/update", {{"group_id", 1}});
    EXPECT_EQ(opened["shop_get_shop_info"]["close_date"], "2030-03-01 09:30:00");

    Wait(30);
    const Json lines = phone->Ask("shop")["shop_get_object_info"];
    EXPECT_LT(Where(lines, "id", 1302)["purchase_value"],
              Where(lines, "id", 302)["purchase_value"]);
    const Json bought = phone->Ask("shop/purchase", Order(101, 1302, 7));
    EXPECT_EQ(Where(bought["shop_get_object_info"], "id", 1302)["limit_count"], 3);
    EXPECT_EQ(phone->Send("shop/purchase", Order(101, 1302, 4)).Code(), 38003);
    // A purchase next door must not make the game think that the secret shop has shut.
    EXPECT_EQ(phone->Ask("shop/purchase", Order(3, 302, 1))["shop_get_shop_info"],
              opened["shop_get_shop_info"]);

    now += 1;
    EXPECT_EQ(phone->Send("shop/purchase", Order(101, 1302, 1)).Code(), 38001);
    phone->Ask("ad/shop/update", {{"group_id", 1}});
    phone->Ask("shop/purchase", Order(101, 1302, 10));
}

TEST_F(ServerShop, AMaterialGoesOnSaleAsNewOnceItHasBeenHeld) {
    Given(Settled, {"present material 6 2"});
    const auto footerIsNew = [&] { return phone->Ask("home/reload")["shop_get_footer_badge"]; };
    const auto shop = [&](const char* list, const char* key, int id) {
        return Where(phone->Ask("shop")[list], key, id);
    };
    EXPECT_EQ(footerIsNew(), true);
    phone->Ask("shop/new/update", {{"tab", {0, 2, 3}}});
    EXPECT_EQ(footerIsNew(), false);
    EXPECT_EQ(shop("shop_get_object_info", "id", 306), nullptr);
    EXPECT_EQ(shop("shop_get_recipe_info", "id", 7)["is_new"], false);

    const Json receipt = phone->Ask("present/receive", {{"id", 0}, {"is_all", true}});
    EXPECT_EQ(receipt["present_receive"]["new_material_id"], Json::array({6}));
    EXPECT_EQ(footerIsNew(), true);
    EXPECT_EQ(shop("shop_get_object_info", "id", 306)["is_new"], true);
    EXPECT_EQ(shop("shop_get_recipe_info", "id", 7)["is_new"], true);
    EXPECT_EQ(shop("shop_get_tab_badge", "shop_id", 2)["is_new"], false);

    phone->Ask("shop/new/update", {{"shop_item_id", {306}}, {"recipe_id", {7}}});
    EXPECT_EQ(footerIsNew(), false);
}

TEST_F(ServerPost, ReceivingAllSumsTheAmountsAndLeavesWhatCannotBeTaken) {
    Given(Settled, {"empty-post", "hold coin 1", "hold material 9 98", "present coin 10",
                    "present material 9 2", "video-present", "present coin 20"});
    const Json all{{"id", 0}, {"is_all", true}};
    const Json answer = phone->Ask("present/receive", all);
    EXPECT_EQ(answer["present_receive"]["receive_obj"], Json::array({Item(110, 1, 30)}));
    EXPECT_EQ(answer["present_get_list"]["present_data"].size(), 2);
    EXPECT_EQ(User()["coin"], 31);
    EXPECT_EQ(phone->Ask("present/history")["present_get_history_list"].size(), 2);
    EXPECT_NE(phone->Ask("present/receive", all)["present_receive"]["message"], "");

    EXPECT_EQ(phone->Ask("ad/post/update")["ad_post_update"], true);
    EXPECT_EQ(phone->Ask("ad/post/update")["ad_post_update"], false);
    EXPECT_EQ(phone->Ask("present/receive", all)["present_receive"]["receive_obj"][0]["obj_kind"],
              100);
}

TEST_F(ServerPost, TheBoxShowsTheNewestHundredAndLosesNoneBehindThem) {
    Given(Rich, {"present coin 7"});
    const Json shown = Presents();
    ASSERT_EQ(shown.size(), 100);
    EXPECT_EQ(shown[0]["obj_value"], 7);
    phone->Ask("present/receive", {{"id", 0}, {"is_all", true}});
    EXPECT_EQ(Presents().size(), 1);
}

}  // namespace
}  // namespace Ovlo::Server
