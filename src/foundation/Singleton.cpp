/*
 * Passes the request to free unused assets on to `Resources`.
 */
#include "foundation/Singleton.h"

#include "engine/bundles/Resources.h"

namespace Ovlo {

void UnloadUnusedAssets() {
    Resources::UnloadUnused();
}

}  // namespace Ovlo
