/*
 * Lets a tester move a player's clock forward and change the coins, for a registered device and
 * only when FindEndpoint is asked to include debug paths.
 */
#include "service/api/Endpoints.h"
#include "service/api/Records.h"
#include "service/rules/Holdings.h"

namespace Ovlo::Server {
namespace {

// This is 36,500 days; leap days are not counted.
constexpr Time MAX_CLOCK_OFFSET = 100 * 365 * DAY;

Json SkipTime(Call& call) {
    const Time skip = call.params.Int("change_time") * MINUTE;
    call.player->clockOffset += skip;
    // Checks the new total, so many small skips cannot pass the limit together. A refused request
    // leaves before the player is saved.
    Require(skip >= 0 && call.player->clockOffset <= MAX_CLOCK_OFFSET, ErrorCode::Debug);
    return {{"debug_update_user_time", true}};
}

/// A negative amount takes coins away, down to none.
Json GrantCoins(Call& call) {
    Player& player = *call.player;
    // Added in 64 bits so that a huge grant cannot overflow before the clamp. Holding 100 and
    // granting -150 gives -50, which becomes 0.
    const std::int64_t total = std::int64_t{call.params.Int("coin")} + Held(player, Coins(0)).count;
    const std::int64_t limit = call.master.tuning.coinLimit;
    SetHeld(player, Coins(static_cast<int>(std::clamp<std::int64_t>(total, 0, limit))));
    return {{"debug_update_user_coin", true}, {"user_get_info", Records::User(player)}};
}

constexpr Endpoint ENDPOINTS[] = {
    {"debug/user/time/update", SkipTime, Retry::RunsAgain, Access::Registered},
    {"debug/user/coin/update", GrantCoins, Retry::RunsAgain, Access::Registered},
};

}  // namespace

std::span<const Endpoint> DebugEndpoints() {
    return ENDPOINTS;
}

}  // namespace Ovlo::Server
