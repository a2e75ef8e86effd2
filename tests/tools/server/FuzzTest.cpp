#include "../../support/Mutator.h"
#include "Harness.h"

namespace Ovlo::Server {
namespace {

using ServerFuzz = ServerTest;

TEST_F(ServerFuzz, EveryRequestGetsAnEnvelopeAndTheGameGoesOn) {
    Given(PlayerPreset::Rich);
    const std::vector<std::pair<std::string, Json>> requests = {
        {"home", {{"shop_id", 1}}},
        {"shop", {{"shop_id", 0}, {"group_id", 0}}},
        {"shop/purchase", Order(3, 302, 1)},
        {"shop/new/update", {{"shop_item_id", {302}}, {"recipe_id", {1}}, {"tab", {1}}}},
        {"cooking/create", Dish(1, 2, {{{"shop_item_id", 302}, {"num", 1}}})},
        {"goods/set", Placement(1, 2, 1)},
        {"goods/reset", Placement(1, 2, 0)},
        {"touch/bonus", Tap(Area(1))},
        {"ad/touch/update", Tap(Area(3))},
        {"present/receive", {{"id", 5}, {"is_all", false}}},
        {"album/update", {{"chara_id", 1001}, {"type", 1}}},
        {"guide/update", {{"guide_id", 1}}},
        {"user/name/update", {{"name", "はな"}}},
        {"user/birthday/update", {{"month", 2}, {"day", 29}}},
    };
    Mutator mutator(200, {"{", "}", "[", "]", "null", "\\ud800", "\"", ",", "=", "/", "..", "-"});
    for (int token = 1; mutator.NextRound(); ++token) {
        auto [path, record] = mutator.OneOf(requests);
        record["token"] = "fuzz" + std::to_string(token);
        std::string appId = phone->AppId();
        std::string body = record.dump();
        if (const std::size_t choice = mutator.Below(6); choice == 0) {
            appId = mutator.Damage(appId);
            std::erase_if(appId, [](char c) { return c < ' '; });
        } else {
            body = choice < 3 ? mutator.Damage(body) : mutator.DamageValues(body);
        }
        ASSERT_FALSE(phone->Post(path, appId, body).envelope.is_null()) << path << " " << body;
        Wait(int(mutator.Below(30)));
    }
    EXPECT_NO_THROW(Snapshot());
}

}  // namespace
}  // namespace Ovlo::Server
