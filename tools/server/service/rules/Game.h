#pragma once

#include "service/rules/Master.h"
#include "service/rules/Player.h"
#include "service/rules/Refusal.h"

namespace Ovlo::Server {

/// What a rule works on: one player, at one moment of that player's clock.
struct Game {
    const Master& master;
    Player& player;
    Time now;

    Game At(Time time) const { return {master, player, time}; }
};

}  // namespace Ovlo::Server
