#pragma once

#include <vector>

#include "service/rules/Game.h"

namespace Ovlo::Server {

constexpr int RICE_BALL = 1;

/// Null if there is no such area or field.
Slot* FindSlot(Player& player, int area);
Table* FindTable(Player& player, int field);

/// Plays out, in order, what has happened since the last request. The work is bounded by the
/// dishes' cycles, however long the player has been away.
void CatchUp(const Game& game);

/// Opens the slot and, with it, its field's table.
void OpenSlot(Player& player, Slot& slot);

/// Goods that stand elsewhere are moved. A visitor stays if the goods under it are only exchanged.
void PlaceGoods(const Game& game, Slot& slot, int goodsId);
void ClearSlot(Slot& slot);

/// Replaces the table's dish. Its first draw is due at once.
void Serve(const Game& game, Table& table, const Recipe& recipe);
/// Serves a dish made from the player's materials. Returns what is left of those.
std::vector<Object> Cook(const Game& game, int field, int recipeId);
bool NextRiceBallAsksForVideo(const Game& game);

}  // namespace Ovlo::Server
