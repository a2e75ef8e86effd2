/*
 * Finds the handler for a path by searching the endpoint tables in turn; the first match wins, and
 * an unknown path gives null.
 */
#include "service/api/Endpoints.h"

namespace Ovlo::Server {

const Endpoint* FindEndpoint(std::string_view path, bool withDebug) {
    // An empty group makes debug paths simply unknown.
    const auto debug = withDebug ? DebugEndpoints() : std::span<const Endpoint>();
    for (const auto group :
         {AccountEndpoints(), FieldEndpoints(), ShopEndpoints(), CollectionEndpoints(), debug}) {
        const auto endpoint = std::ranges::find(group, path, &Endpoint::path);
        if (endpoint != group.end()) {
            return &*endpoint;
        }
    }
    return nullptr;
}

}  // namespace Ovlo::Server
