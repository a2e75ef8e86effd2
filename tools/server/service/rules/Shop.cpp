/*
 * Decides what each shop offers a player, sells it and works out which offers are new. A purchase
 * takes each order through listing, stock, payment and hand-over, changing the player as it goes,
 * so a refusal midway relies on the caller to drop those changes. What is left of a line comes
 * from its slot, the room in the holdings or a count of sales, according to what it sells. New
 * offers are computed afresh each time, and only the ids already opened or announced are stored.
 */
#include "service/rules/Shop.h"

#include "service/rules/Field.h"
#include "service/rules/Holdings.h"

namespace Ovlo::Server {
namespace {

constexpr int MAX_ORDER = 99;

bool IsListed(const Player& player, const ShopLine& line) {
    return line.object.kind != Kind::Material || line.basic || HasEverHeld(player, line.object);
}

bool CanBeHad(const Game& game, const Object& material) {
    // A material never held still counts if some shop has it as a basic line.
    return HasEverHeld(game.player, material) ||
           std::ranges::any_of(game.master.shopLines, [&](const ShopLine& line) {
               return line.basic && line.object.IsSameThing(material);
           });
}

NewMarks& MarksOf(Player& player, int tab) {
    return tab == RECIPE_TAB ? player.recipeMarks : player.lineMarks;
}

std::vector<int> NewIds(const Game& game, int tab) {
    std::vector<int> ids;
    if (tab == RECIPE_TAB) {
        for (const Recipe& recipe : game.master.recipes) {
            if (IsNew(game, recipe)) {
                ids.push_back(recipe.id);
            }
        }
    }
    for (const ShopLine* line : Lineup(game, tab)) {
        if (IsNew(game, *line)) {
            ids.push_back(line->id);
        }
    }
    return ids;
}

/// Returns the new total.
Object HandOver(const Game& game, const Object& object) {
    if (object.kind == Kind::Area) {
        // `Remaining` gives 0 for an area without a slot, so `Buy` has refused that order before
        // the result is dereferenced here.
        OpenSlot(game.player, *FindSlot(game.player, object.id));
        return object;
    }
    Require(HasRoomFor(game, object), ErrorCode::CannotHoldMore);
    Give(game, object);
    return Held(game.player, object);
}

void SetTotal(std::vector<Object>& totals, const Object& total) {
    // Totals are amounts held after a step, so a later one replaces the earlier: orders that leave
    // 80 and then 60 coins report 60.
    std::erase_if(totals, [&](const Object& earlier) { return earlier.IsSameThing(total); });
    totals.push_back(total);
}

}  // namespace

bool IsSecretShopOpen(const Game& game) {
    return game.now <= game.player.secretShopUntil;
}

void OpenSecretShop(const Game& game) {
    // While the shop is open, a further call neither extends the time nor resets what was sold.
    if (IsSecretShopOpen(game)) {
        return;
    }
    game.player.secretShopUntil = game.now + game.master.tuning.secretShopMinutes * MINUTE;
    game.player.secretShopSold.clear();
}

std::vector<const ShopLine*> Lineup(const Game& game, int shop) {
    std::vector<const ShopLine*> lines;
    if (shop == game.master.tuning.secretShop && !IsSecretShopOpen(game)) {
        return lines;
    }
    for (const ShopLine& line : game.master.shopLines) {
        if (line.shop == shop && IsListed(game.player, line)) {
            lines.push_back(&line);
        }
    }
    return lines;
}

std::optional<int> Remaining(const Game& game, const ShopLine& line) {
    if (line.object.kind == Kind::Area) {
        const Slot* slot = FindSlot(game.player, line.object.id);
        return slot && !slot->open ? 1 : 0;
    }
    if (line.object.kind == Kind::Goods) {
        // The line's object has a count of 1, so this asks about one more piece. An order for 2 is
        // refused whatever the limit.
        return HasRoomFor(game, line.object) ? 1 : 0;
    }
    if (line.stock == 0) {
        return std::nullopt;
    }
    const auto sold = game.player.secretShopSold.find(line.id);
    return line.stock - (sold == game.player.secretShopSold.end() ? 0 : sold->second);
}

Purchase Buy(const Game& game, int shop, const std::vector<Order>& orders) {
    Require(shop != game.master.tuning.secretShop || IsSecretShopOpen(game), ErrorCode::ShopShut);
    Purchase purchase;
    for (const Order& order : orders) {
        Require(order.count >= 1 && order.count <= MAX_ORDER, ErrorCode::Request);
        const ShopLine* line = game.master.shopLines.Find(order.line);
        Require(line && line->shop == shop && IsListed(game.player, *line), ErrorCode::NotOnSale);
        // A line without a limit falls back to `MAX_ORDER`, which the count has already been held
        // to.
        Require(order.count <= Remaining(game, *line).value_or(MAX_ORDER), ErrorCode::SoldOut);

        // The largest price times the largest order is 9,999,999 * 99 = 989,999,901, which fits an
        // int.
        for (const Object& total : Charge(game.player, line->price.Times(order.count))) {
            SetTotal(purchase.spent, total);
        }
        SetTotal(purchase.gained, HandOver(game, line->object.Times(order.count)));
        if (line->stock != 0) {
            // Counted inside the loop so that later orders see it: with a stock of 5, two orders
            // of 3 for one line fail at the second.
            game.player.secretShopSold[line->id] += order.count;
        }
        game.player.lineMarks.opened.insert(line->id);
    }
    return purchase;
}

bool IsNew(const Game& game, const ShopLine& line) {
    // An endless line has an empty optional, which differs from 0 and so counts as available.
    return line.shop != AREA_SHOP && Remaining(game, line) != 0 &&
           !game.player.lineMarks.opened.contains(line.id);
}

bool IsNew(const Game& game, const Recipe& recipe) {
    const Player& player = game.player;
    return !player.recipeMarks.opened.contains(recipe.id) && !player.cooked.contains(recipe.id) &&
           std::ranges::all_of(recipe.ingredients,
                               [&](const Object& material) { return CanBeHad(game, material); });
}

bool IsTabNew(const Game& game, int tab) {
    const NewMarks& marks = MarksOf(game.player, tab);
    return std::ranges::any_of(NewIds(game, tab),
                               [&](int id) { return !marks.announced.contains(id); });
}

void MarkSeen(const Game& game, const std::vector<int>& lines, const std::vector<int>& recipes,
              const std::vector<int>& tabs) {
    for (const int id : lines) {
        // Ids without a row are passed over, so the stored marks do not grow with unknown numbers.
        if (game.master.shopLines.Find(id)) {
            game.player.lineMarks.opened.insert(id);
        }
    }
    for (const int id : recipes) {
        if (game.master.recipes.Find(id)) {
            game.player.recipeMarks.opened.insert(id);
        }
    }
    // Tabs come last, so an offer opened in the same call is no longer new and is not announced.
    for (const int tab : tabs) {
        const std::vector<int> ids = NewIds(game, tab);
        MarksOf(game.player, tab).announced.insert(ids.begin(), ids.end());
    }
}

}  // namespace Ovlo::Server
