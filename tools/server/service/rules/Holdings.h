#pragma once

#include <vector>

#include "service/rules/Game.h"

namespace Ovlo::Server {

/// Whether the player has or once had that thing. The object's count is ignored here and in `Held`.
bool HasEverHeld(const Player& player, const Object& thing);
/// That thing, with the count that the player has of it.
Object Held(const Player& player, const Object& thing);
void SetHeld(Player& player, const Object& object);

bool HasRoomFor(const Game& game, const Object& object);
/// Adds as much as there is room for.
void Give(const Game& game, const Object& object);
/// Takes a price or an ingredient, free gold before paid, or refuses. Returns the new totals.
std::vector<Object> Charge(Player& player, const Object& cost);

}  // namespace Ovlo::Server
