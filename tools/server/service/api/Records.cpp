/*
 * Turns the player's state and the master data into the JSON records that answers are made of. The
 * private helpers build single entries, and the public functions gather them into arrays or
 * objects under the keys the game reads. Nothing here changes the player, so a caller must apply
 * its changes before asking for a record. Objects share one form, made by Item, which WithItem
 * lays over larger records.
 */
#include "service/api/Records.h"

#include "service/rules/Field.h"
#include "service/rules/Holdings.h"
#include "service/rules/Post.h"

namespace Ovlo::Server::Records {
namespace {

// The numbers go on the wire, since the JSON library writes an enum as its integer value.
enum class BonusEffect { Character = 1, Banner = 2 };

Json Item(const Object& object) {
    return {{"obj_kind", object.kind}, {"obj_id", object.id}, {"obj_value", object.count}};
}

/// `record` with the keys of `Item`.
Json WithItem(Json record, const Object& object) {
    // The record is taken by value, so the caller's copy is untouched. A key that Item also uses
    // would be overwritten.
    record.update(Item(object));
    return record;
}

// The effect fills both bonus_id and effect_type. The object list holds a single entry, numbered
// 1.
Json Bonus(int id, int chara, BonusEffect effect, const std::string& image,
           const std::string& serif, const Object& object) {
    return {{"id", id},
            {"bonus_id", effect},
            {"chara_id", chara},
            {"effect_type", effect},
            {"effect_image", image},
            {"serif", serif},
            {"bonus_object_list", Json::array({WithItem({{"number", 1}}, object)})}};
}

Json Line(const Game& game, const ShopLine& line) {
    const Thing* thing = game.master.FindThing(line.object);
    // No value means that the line has no limit, which is sent as limit 0 and limit_count 0. A
    // limited line sends a limit of at least 1, so a sold-out one can be told from it: stock 3
    // with none left gives limit 3 and limit_count 0.
    const std::optional<int> remaining = Remaining(game, line);
    // Only materials in the secret shop carry the sale mark; other things sold there do not.
    const bool isCheaper =
        line.shop == game.master.tuning.secretShop && line.object.kind == Kind::Material;
    // In is_condition_enable, an empty remaining compares unequal to 0, so an unlimited material
    // stays enabled.
    return WithItem({{"id", line.id},
                     {"shop_id", line.shop},
                     {"name", thing ? thing->name : ""},
                     {"purchase_kind", line.price.kind},
                     {"purchase_id", line.price.id},
                     {"purchase_value", line.price.count},
                     {"check_type", 0},
                     {"check_1", 0},
                     {"limit", remaining ? std::max(line.stock, 1) : 0},
                     {"is_present", false},
                     {"sale_type", isCheaper ? 1 : 0},
                     {"sale_text", ""},
                     {"info", thing ? thing->description : ""},
                     {"from_date", ""},
                     {"to_date", ""},
                     // Sold-out goods keep their place on the shelf; a sold-out material does not.
                     {"is_condition_enable", line.object.kind != Kind::Material || remaining != 0},
                     {"limit_count", remaining.value_or(0)},
                     {"is_new", IsNew(game, line)}},
                    line.object);
}

// The part that the present box and the history have in common. Each of them adds its own key
// afterwards, status or received_date.
Json PresentRecord(const Player& player, const Present& present) {
    return WithItem({{"id", present.id},
                     {"title", present.title},
                     {"from_user_id", 0},
                     {"user_id", player.id},
                     {"from_icon_kind", present.fromKind},
                     {"from_icon_id", present.fromId},
                     {"to_date", DateText(present.expiresAt)},
                     {"send_date", DateText(present.sentAt)}},
                    present.object);
}

}  // namespace

Json Items(const std::vector<Object>& objects) {
    Json items = Json::array();
    for (const Object& object : objects) {
        items.push_back(Item(object));
    }
    return items;
}

Json Holdings(const Player& player) {
    // This is a copy, so erasing the money leaves the player's holdings as they are.
    std::vector<Object> things = player.holdings;
    std::erase_if(things, [](const Object& held) { return held.IsMoney(); });
    return Items(things);
}

Json Holdings(const Player& player, Kind kind) {
    std::vector<Object> things = player.holdings;
    std::erase_if(things, [&](const Object& held) { return held.kind != kind; });
    return Items(things);
}

// Coins, paid gold and free gold are looked up separately. The zero passed to Coins and FreeGold
// is just a placeholder amount, as the count sent is the one held. Of the password, the answer
// tells only whether one is set.
Json User(const Player& player) {
    return {{"user_id", player.id},
            {"crypted_user_id", player.publicId},
            {"name", player.name},
            {"name_type", 0},
            {"coin", Held(player, Coins(0)).count},
            {"credit", Held(player, {Kind::Gold, PAID_GOLD_ID}).count},
            {"free_credit", Held(player, FreeGold(0)).count},
            {"login_date", DateText(player.loginAt)},
            {"birthday", player.birthday},
            {"is_transfer_set", !player.password.empty()},
            {"step", player.step}};
}

// Describes what LogIn has already paid or sent and gives nothing itself. The daily bonus comes
// first and the welcome gift second. A later login on the same day has neither, so the array is
// empty.
Json LoginBonuses(const Game& game, const Login& login) {
    Json bonuses = Json::array();
    if (const LoginBonus* daily = login.bonus) {
        bonuses.push_back(Bonus(daily->id, daily->chara, BonusEffect::Character, "", daily->serif,
                                daily->object));
    }
    if (login.isFirst) {
        const Tuning& tuning = game.master.tuning;
        bonuses.push_back(Bonus(1, 0, BonusEffect::Banner, tuning.welcomeImage, tuning.welcomeSerif,
                                tuning.welcomeGift.object));
    }
    return bonuses;
}

// Used for the answer to a touch and for each area, so that both describe a visit with the same
// keys.
Json NextTouch(const Visit& visit) {
    return {{"touch_date", DateText(visit.touchedAt)},  {"touch_count", visit.touches},
            {"next_touch_action", visit.action},        {"next_touch_question_id", visit.question},
            {"next_touch_obj_kind", visit.bonus.kind},  {"next_touch_obj_id", visit.bonus.id},
            {"next_touch_obj_value", visit.bonus.count}};
}

Json Areas(const Player& player) {
    Json areas = Json::array();
    // Closed and empty slots are listed too. A slot without a visitor has chara_id 0.
    for (const Slot& slot : player.slots) {
        Json area{{"field_id", slot.field},
                  {"area_id", slot.area},
                  {"goods_id", slot.goods},
                  {"chara_id", slot.visit.chara},
                  {"is_open", slot.open}};
        area.update(NextTouch(slot.visit));
        areas.push_back(std::move(area));
    }
    return areas;
}

Json Dish(const Table& table) {
    return {{"field_id", table.field},
            {"recipe_id", table.recipe},
            {"lottery_count", table.draws},
            {"set_date", DateText(table.setAt)},
            {"end_date", DateText(table.endsAt)},
            {"is_open", table.open}};
}

// Lists every table, including those without a dish, whose recipe_id is 0.
Json Dishes(const Player& player) {
    Json dishes = Json::array();
    for (const Table& table : player.tables) {
        dishes.push_back(Dish(table));
    }
    return dishes;
}

Json ShopLines(const Game& game, const std::vector<int>& shops) {
    Json lines = Json::array();
    // The set drops repeated shops and sorts the rest, so a request for 3, 1, 3 lists shop 1 and
    // then shop 3, once each.
    for (const int shop : std::set<int>(shops.begin(), shops.end())) {
        for (const ShopLine* line : Lineup(game, shop)) {
            lines.push_back(Line(game, *line));
        }
    }
    return lines;
}

// Does not check whether the shop is open; that is left to the caller.
Json SecretShop(const Game& game) {
    return {{"id", game.master.tuning.secretShop},
            {"group_id", 1},
            {"close_date", DateText(game.player.secretShopUntil)}};
}

Json Recipes(const Game& game) {
    Json recipes = Json::array();
    for (const Recipe& recipe : game.master.recipes) {
        // The tutorial's first rice ball is cooked without a request, and should not read "????".
        const bool isKnown = recipe.id == RICE_BALL || game.player.cooked.contains(recipe.id);
        // Cycles times minutes gives how long the dish lasts: 4 cycles of 15 minutes stand for an
        // hour, as in Serve.
        recipes.push_back({{"id", recipe.id},
                           {"name", recipe.name},
                           {"lottery_count", recipe.cycles},
                           {"lottery_cycle", recipe.cycleMinutes},
                           {"description", recipe.description},
                           {"is_cooking", isKnown},
                           {"is_new", IsNew(game, recipe)}});
    }
    return recipes;
}

// The gained objects go under add_object and the spent ones under sub_object.
Json Purchased(const Purchase& purchase) {
    return {{"add_object", Items(purchase.gained)}, {"sub_object", Items(purchase.spent)}};
}

Json Album(const Game& game) {
    Json album = Json::array();
    for (const Character& chara : game.master.characters) {
        const auto entry = game.player.friends.find(chara.id);
        // A character without an entry is still listed, with the values of a default Friend. Using
        // find instead of the index operator avoids adding an entry to the player.
        const Friend known = entry == game.player.friends.end() ? Friend{} : entry->second;
        album.push_back({{"chara_id", chara.id},
                         {"status", known.acquaintance},
                         {"is_new", known.isNew},
                         {"is_treasure_new", known.isTreasureNew},
                         {"visit_count", known.visits}});
    }
    return album;
}

Json PresentBox(const Game& game) {
    Json presents = Json::array();
    for (const Present& present : ShownPresents(game)) {
        presents.push_back(PresentRecord(game.player, present));
        presents.back()["status"] = 0;
    }
    // The box is wrapped in an object under present_data, while the history below is a plain
    // array.
    return {{"present_data", std::move(presents)}};
}

Json PresentHistory(const Player& player) {
    Json history = Json::array();
    for (const Present& present : player.received) {
        history.push_back(PresentRecord(player, present));
        history.back()["received_date"] = DateText(present.receivedAt);
    }
    return history;
}

}  // namespace Ovlo::Server::Records
