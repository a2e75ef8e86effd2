#pragma once

#include <cstdint>
#include <string>

#include "service/rules/Game.h"

namespace Ovlo::Server {

constexpr int GUIDE_COUNT = 6;

/// Everything that will happen to the player by chance follows from the seed and the id.
Player NewPlayer(const Master& master, int id, std::uint64_t seed);

void SetName(Player& player, const std::string& name);
/// Month 0 and day 0 keep it secret.
void SetBirthday(Player& player, int month, int day);
/// The first password earns a present.
void SetPassword(const Game& game, const std::string& password);

/// What a login has brought the player.
struct Login {
    bool isFirst = false;
    /// Already paid. Null unless this is the day's first login.
    const LoginBonus* bonus = nullptr;
};

Login LogIn(const Game& game);

}  // namespace Ovlo::Server
