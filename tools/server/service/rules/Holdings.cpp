/*
 * Keeps the player's list of held amounts, with one entry for each kind and id. An amount is
 * looked up, changed as a copy and written back, so a refusal thrown in between leaves that entry
 * as it was. Entries stay at a count of 0, which tells a thing used up from one never held.
 */
#include "service/rules/Holdings.h"

namespace Ovlo::Server {
namespace {

auto Find(auto& holdings, const Object& thing) {
    return std::ranges::find_if(holdings,
                                [&](const Object& held) { return held.IsSameThing(thing); });
}

Object Take(Player& player, const Object& cost) {
    Object left = Held(player, cost);
    left.count -= cost.count;
    // Holding 3 and paying 5 gives -2, which is refused before anything is stored.
    Require(left.count >= 0 && (cost.IsMoney() || HasEverHeld(player, cost)),
            cost.IsMoney() ? ErrorCode::TooPoor : ErrorCode::MaterialShort);
    SetHeld(player, left);
    return left;
}

}  // namespace

bool HasEverHeld(const Player& player, const Object& thing) {
    return Find(player.holdings, thing) != player.holdings.end();
}

Object Held(const Player& player, const Object& thing) {
    const auto held = Find(player.holdings, thing);
    return held == player.holdings.end() ? thing.Times(0) : *held;
}

void SetHeld(Player& player, const Object& object) {
    const auto held = Find(player.holdings, object);
    if (held == player.holdings.end()) {
        player.holdings.push_back(object);
    } else {
        held->count = object.count;
    }
}

bool HasRoomFor(const Game& game, const Object& object) {
    return object.count <= game.master.Limit(object) - Held(game.player, object).count;
}

void Give(const Game& game, const Object& object) {
    Object total = Held(game.player, object);
    // Floored at 0, so a player above the limit keeps the surplus: with a limit of 10, 12 held
    // stays 12.
    const int room = std::max(0, game.master.Limit(object) - total.count);
    total.count += std::min(object.count, room);
    SetHeld(game.player, total);
}

std::vector<Object> Charge(Player& player, const Object& cost) {
    if (cost.kind != Kind::Gold) {
        return {Take(player, cost)};
    }
    const int free = std::min(cost.count, Held(player, FreeGold(0)).count);
    // Paid gold is taken first, so a shortage refuses before free gold is touched. With 30 free, a
    // price of 50 takes 20 paid.
    return {Take(player, {Kind::Gold, PAID_GOLD_ID, cost.count - free}),
            Take(player, FreeGold(free))};
}

}  // namespace Ovlo::Server
