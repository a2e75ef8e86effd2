/*
 * Answers the requests that show and change the field: home, goods, cooking and touches. The
 * handlers get the Game from the Call, apply the rules and build their answers from small JSON
 * parts that Merged joins. The rules change the player through the Game, although it is passed as
 * const, so each part shows the state at the moment it is built. Changes therefore come before the
 * parts that report them.
 */
#include "service/api/Endpoints.h"
#include "service/api/Records.h"
#include "service/rules/Field.h"
#include "service/rules/Post.h"
#include "service/rules/Visits.h"

namespace Ovlo::Server {
namespace {

// Joins the top-level keys of the parts. If two parts share a key, the later one wins, and each
// part must be a JSON object for update to accept it.
Json Merged(std::initializer_list<Json> parts) {
    Json answer = Json::object();
    for (const Json& part : parts) {
        answer.update(part);
    }
    return answer;
}

/// Showing the visitors is what makes them met, so this comes before `Badges`.
Json ShowField(const Game& game) {
    MarkVisitorsShown(game.player);
    return {{"field_get_area_info", Records::Areas(game.player)},
            {"field_get_cooking_info", Records::Dishes(game.player)}};
}

Json Badges(const Game& game) {
    const bool isAlbumNew = std::ranges::any_of(game.player.friends, [](const auto& entry) {
        return entry.second.isNew || entry.second.isTreasureNew;
    });
    const bool isShopNew =
        std::ranges::any_of(SHOP_TABS, [&](int tab) { return IsTabNew(game, tab); });
    return {{"present_get_footer_badge", ShownPresents(game).size()},
            {"album_get_footer_badge", isAlbumNew},
            {"shop_get_footer_badge", isShopNew}};
}

Json VideoOffers(const Game& game) {
    const bool isReleased = game.player.HasFinishedTutorial();
    // Until the tutorial is finished no video is due, whatever the rice ball count says.
    const bool isDue = isReleased && NextRiceBallAsksForVideo(game);
    return {{"ad_get_touch_info", isReleased},
            {"ad_get_cooking_release", isReleased},
            {"ad_get_cooking_info", isDue}};
}

Json Belongings(const Game& game, int shop) {
    return {{"user_get_info", Records::User(game.player)},
            {"user_get_object_info", Records::Holdings(game.player)},
            {"shop_get_object_info", Records::ShopLines(game, {shop})}};
}

// Finds the slot by area_id and insists that field_id agrees with it, refusing with the caller's
// error code otherwise. The reference points into the player's own slots, so changes made through
// it reach the player.
Slot& NamedSlot(Call& call, ErrorCode otherwise) {
    Slot* slot = FindSlot(*call.player, call.params.Int("area_id"));
    Require(slot && slot->field == call.params.Int("field_id"), otherwise);
    return *slot;
}

Json Home(Call& call) {
    const Game game = call.Play();
    // Logging in comes first, because it may pay a bonus and send presents that the badges and
    // belongings below have to include.
    const Login login = LogIn(game);
    // A braced list is evaluated from left to right, which is what makes ShowField run before
    // Badges.
    return Merged({ShowField(game),
                   Badges(game),
                   VideoOffers(game),
                   Belongings(game, call.params.Int("shop_id")),
                   {{"news_get_popup", login.isFirst},
                    {"login_get_bonus", Records::LoginBonuses(game, login)},
                    {"guide_get_history", game.player.guides}}});
}

Json Reload(Call& call) {
    const Game game = call.Play();
    return Merged({ShowField(game), Badges(game), VideoOffers(game)});
}

Json TutorialInfo(Call& call) {
    const Game game = call.Play();
    return Merged(
        {ShowField(game), VideoOffers(game), Belongings(game, call.params.Int("shop_id"))});
}

Json SetGoods(Call& call) {
    const Game game = call.Play();
    PlaceGoods(game, NamedSlot(call, ErrorCode::GoodsSet), call.params.Int("goods_id"));
    return Merged({ShowField(game), {{"goods_set", true}}});
}

/// Without an area, every slot.
Json ResetGoods(Call& call) {
    // A null area_id counts as missing, so it clears every slot too.
    if (call.params.Has("area_id")) {
        ClearSlot(NamedSlot(call, ErrorCode::GoodsReset));
    } else {
        std::ranges::for_each(call.player->slots, ClearSlot);
    }
    return Merged({ShowField(call.Play()), {{"goods_reset", true}}});
}

/// `is_ad_watch` is not asked for: the game may cook without the video when none can be loaded.
Json CreateDish(Call& call) {
    const Game game = call.Play();
    const int field = call.params.Int("field_id");
    // Buying comes before cooking so that materials bought in this request can go into the dish.
    // The item_list may be left out, but BuyItemList still reads shop_id, which must be present.
    const Json purchase = BuyItemList(call);
    const Json left = Records::Items(Cook(game, field, call.params.Int("recipe_id")));
    // Cook has already refused a field without a table, so FindTable does not return null here.
    const Json dish = Records::Dish(*FindTable(game.player, field));
    return Merged({ShowField(game),
                   Badges(game),
                   VideoOffers(game),
                   {{"shop_purchase_item", purchase},
                    {"cooking_create", {{"sub_object", left}, {"cooking", dish}}}}});
}

Json PayTouch(Call& call, bool withVideo) {
    const Params& params = call.params;
    const Touch touch{params.Int("chara_id"), params.Int("question_id"),
                      params.Int("question_kind"), withVideo};
    // The visit is read after the touch, so the answer carries its updated state.
    const Visit& visit = TouchVisitor(call.Play(), NamedSlot(call, ErrorCode::Touch), touch);
    return {{"touch_bonus", Records::NextTouch(visit)},
            {"user_get_info", Records::User(*call.player)}};
}

Json TouchBonus(Call& call) {
    return PayTouch(call, false);
}

Json TouchWithVideo(Call& call) {
    return Merged({PayTouch(call, true), VideoOffers(call.Play()), {{"ad_touch_update", true}}});
}

constexpr Endpoint ENDPOINTS[] = {
    {"tutorial/info", TutorialInfo, Retry::RunsAgain, Access::TermsAccepted},
    {"home", Home, Retry::ByToken},
    {"home/reload", Reload},
    {"goods/set", SetGoods, Retry::ByToken},
    {"goods/reset", ResetGoods},
    {"cooking/create", CreateDish, Retry::ByToken},
    {"touch/bonus", TouchBonus, Retry::ByToken},
    {"ad/touch/update", TouchWithVideo, Retry::ByToken},
};

}  // namespace

std::span<const Endpoint> FieldEndpoints() {
    return ENDPOINTS;
}

}  // namespace Ovlo::Server
