/*
 * Runs the tables, seats and goods of the field. CatchUp replays draws and departures in order of
 * time up to now, then clears finished dishes and drops expired presents. Cook and PlaceGoods act
 * on the present state, so the player should be caught up before them.
 */
#include "service/rules/Field.h"

#include <limits>

#include "service/rules/Holdings.h"
#include "service/rules/Post.h"
#include "service/rules/Visits.h"

namespace Ovlo::Server {
namespace {

// Sorts after any real time, so min_element picks idle tables and empty seats last.
constexpr Time NEVER = std::numeric_limits<Time>::max();

Time NextDraw(const Master& master, const Table& table) {
    if (table.recipe == 0) {
        return NEVER;
    }
    // With 4 cycles of 15 minutes, draws 0 to 3 fall at 0, 15, 30 and 45 minutes. The next would
    // fall at 60, which is the end of the dish, so it gives NEVER.
    const Time at =
        table.setAt + table.draws * MINUTE * master.recipes.Get(table.recipe).cycleMinutes;
    return at < table.endsAt ? at : NEVER;
}

Time NextDeparture(const Slot& slot) {
    return slot.visit.chara == 0 ? NEVER : slot.visit.leavesAt;
}

/// False once nothing more is due. A seat that is left at the moment of a draw takes part in it.
bool PlayNextEvent(const Game& game) {
    const auto nextDraw = [&](const Table& table) { return NextDraw(game.master, table); };
    // Both lists must have entries, as the results are dereferenced at once. LayOutFields sees to
    // the tables.
    Table& table = *std::ranges::min_element(game.player.tables, {}, nextDraw);
    Slot& slot = *std::ranges::min_element(game.player.slots, {}, NextDeparture);
    const Time at = std::min(NextDeparture(slot), nextDraw(table));
    if (at > game.now) {
        return false;
    }
    if (at == NextDeparture(slot)) {
        // The event gets its own time through At, not the time of the request.
        Depart(game.At(at), slot);
    } else {
        DrawVisitors(game.At(at), table);
    }
    return true;
}

void ClearTable(Table& table) {
    // Resets everything about the dish but keeps which field the table belongs to and whether it
    // is open.
    Table bare;
    bare.field = table.field;
    bare.open = table.open;
    table = bare;
}

}  // namespace

Slot* FindSlot(Player& player, int area) {
    const auto slot = std::ranges::find(player.slots, area, &Slot::area);
    return slot == player.slots.end() ? nullptr : &*slot;
}

Table* FindTable(Player& player, int field) {
    const auto table = std::ranges::find(player.tables, field, &Table::field);
    return table == player.tables.end() ? nullptr : &*table;
}

void CatchUp(const Game& game) {
    while (PlayNextEvent(game)) {
    }
    // Tables are cleared only after the replay, because clearing one sets its recipe to 0 and
    // would lose draws still due before its end.
    for (Table& table : game.player.tables) {
        if (table.endsAt <= game.now) {
            ClearTable(table);
        }
    }
    DropExpiredPresents(game);
}

void OpenSlot(Player& player, Slot& slot) {
    slot.open = true;
    FindTable(player, slot.field)->open = true;
}

void PlaceGoods(const Game& game, Slot& slot, int goodsId) {
    const Goods* goods = game.master.goods.Find(goodsId);
    // Everything is checked before any slot changes.
    Require(goods && slot.open && goods->Fits(slot.field) &&
                Held(game.player, {Kind::Goods, goodsId}).count > 0,
            ErrorCode::GoodsSet);
    for (Slot& other : game.player.slots) {
        // The same goods stand in one slot at a time. Placing them again where they already are
        // skips the clearing, so the visitor stays.
        if (other.goods == goodsId && &other != &slot) {
            ClearSlot(other);
        }
    }
    slot.goods = goodsId;
    game.player.Reach(TutorialStep::GoodsPlaced);
}

void ClearSlot(Slot& slot) {
    slot.goods = 0;
    SendHome(slot);
}

void Serve(const Game& game, Table& table, const Recipe& recipe) {
    table.recipe = recipe.id;
    table.setAt = game.now;
    table.endsAt = game.now + recipe.cycles * MINUTE * recipe.cycleMinutes;
    table.draws = 0;
    table.owesVisitor = true;
    // The dish gets a random stream of its own, forked from the player's.
    table.random = game.player.random.Fork();
}

std::vector<Object> Cook(const Game& game, int field, int recipeId) {
    Player& player = game.player;
    Table* table = FindTable(player, field);
    const Recipe* recipe = game.master.recipes.Find(recipeId);
    Require(recipe && table && table->open, ErrorCode::Cooking);

    std::vector<Object> left;
    for (const Object& ingredient : recipe->ingredients) {
        left.push_back(Charge(player, ingredient).front());
    }
    Serve(game, *table, *recipe);
    // Makes the first draw now, so visitors it brings can appear in the answer to this request.
    DrawVisitors(game, *table);
    player.cooked.insert(recipeId);
    if (recipeId == RICE_BALL) {
        ++player.riceBalls;
    }
    player.Reach(TutorialStep::Done);
    return left;
}

bool NextRiceBallAsksForVideo(const Game& game) {
    // Asks about the dish to come: with a video every 3 rice balls and 2 cooked so far, the third
    // asks for one.
    return (game.player.riceBalls + 1) % game.master.tuning.riceBallsPerVideo == 0;
}

}  // namespace Ovlo::Server
