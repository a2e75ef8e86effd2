#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "service/Settings.h"
#include "service/Store.h"
#include "service/api/Params.h"
#include "service/rules/Game.h"

namespace Ovlo::Server {

/// One request of a genuine device, inside its transaction.
struct Call {
    const Master& master;
    const Settings& settings;
    Store& store;
    std::uint64_t seed;
    const std::string& deviceId;
    const Params& params;
    Time serverTime;
    /// Saved when the handler returns.
    std::optional<Player> player;

    Time Now() const { return serverTime + (player ? player->clockOffset : 0); }
    Game Play() { return {master, player.value(), Now()}; }
};

/// What must hold before an endpoint runs. Each level includes those before it.
enum class Access { Always, ServiceRunning, Registered, TermsAccepted, ContentCurrent };

/// How a request that is sent again after a lost answer is kept from counting twice.
enum class Retry {
    /// Running it again does no harm.
    RunsAgain,
    /// A retry repeats the App-Id, which is otherwise never the same twice, and the body. The
    /// token makes two requests of the same content differ.
    ByToken,
    /// The same, for a request that carries no token.
    ByAppId,
};

/// One row of an `ENDPOINTS` table: the path, its handler, and what guards it.
struct Endpoint {
    std::string_view path;
    Json (*handle)(Call&);
    Retry retry = Retry::RunsAgain;
    Access access = Access::ContentCurrent;
};

std::span<const Endpoint> AccountEndpoints();
std::span<const Endpoint> FieldEndpoints();
std::span<const Endpoint> ShopEndpoints();
std::span<const Endpoint> CollectionEndpoints();
std::span<const Endpoint> DebugEndpoints();

const Endpoint* FindEndpoint(std::string_view path, bool withDebug);

/// Buys the request's `item_list` from its `shop_id`. Returns the answer's `shop_purchase_item`.
Json BuyItemList(Call& call);

}  // namespace Ovlo::Server
