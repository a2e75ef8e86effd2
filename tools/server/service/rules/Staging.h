#pragma once

#include <string>

#include "service/rules/Game.h"

// Ready-made situations for tests and scripted play. No request can reach these.
namespace Ovlo::Server {

/// Takes a new player through the tutorial, the guides and the first login.
void Settle(const Game& game);
/// Gives a settled player everything.
void Enrich(const Game& game);

/// Runs one of the commands of docs/SERVER.md, or throws std::invalid_argument.
void Stage(const Game& game, const std::string& command);

}  // namespace Ovlo::Server
