/*
 * Checks how ShopInfos sorts shop lines into groups with their badges, then whether its secret
 * shop counts as open while the server clock moves past the closing date. Both tests fill the
 * object by hand, with no server.
 */
#include "model/shop/ShopInfos.h"

#include "engine/data/Record.h"
#include "foundation/AppServerTimer.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using Lineup = EngineTest;

TEST_F(Lineup, GroupsLinesByShopAndHandsOutTheBadges) {
    const auto lines = FromValue<ShopLines>(
        *Value::FromJson(R"([{"id":1,"shop_id":3}, {"id":2,"shop_id":2}, {"id":3,"shop_id":3}])"));
    // Shops 0 and 7 have a badge but no line, so neither may add a group.
    const ShopInfos shops({}, {}, lines, {}, {{0, true}, {2, true}, {7, true}});

    // Shop 3 comes first because its line does, not by id.
    ASSERT_EQ(shops.shop_object_info.size(), 2u);
    EXPECT_EQ(shops.shop_object_info[0]->shop_get_object_infos, (ShopLines{lines[0], lines[2]}));
    EXPECT_FALSE(shops.FindGroup(3)->shop_get_tab_badge.is_new);
    EXPECT_TRUE(shops.FindGroup(2)->shop_get_tab_badge.is_new);
    EXPECT_TRUE(shops.shop_recipe_tab_badge.value().is_new);
}

TEST_F(Lineup, TheSecretShopCountsDownToItsLastMoment) {
    ShopInfos shops;
    EXPECT_FALSE(shops.OpenSecretShop());
    shops.shop_get_shop_info = ShopOpenInfo{101, 1, "2026-04-01 12:00:00"};

    // The time shown isn't the plain difference: with half a second left it reads 1.5, and three
    // seconds late it reads -2. At the closing moment itself the shop still counts as open.
    const struct {
        const char* now;
        bool isOpen;
        double secondsShown;
    } moments[] = {{"2026-04-01 11:59:00", true, 60},
                   {"2026-04-01 11:59:59.5", true, 1.5},
                   {"2026-04-01 12:00:00", true, 0},
                   {"2026-04-01 12:00:03", false, -2}};
    for (const auto& moment : moments) {
        AppServerTimer::Instance()->UpdateServerDate(DateTime::TryParse(moment.now).value());
        EXPECT_EQ(shops.OpenSecretShop(), moment.isOpen) << moment.now;
        EXPECT_EQ(shops.ShopCloseTimeSpan().TotalSeconds(), moment.secondsShown) << moment.now;
    }
}

}  // namespace
}  // namespace Ovlo
