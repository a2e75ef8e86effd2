/*
 * Words the time left until the secret shop closes, for the windows that each pass their own line.
 */
#include "shop/store/ShopKeepers.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/DataStore.h"
#include "model/shop/ShopInfos.h"

namespace Ovlo {

const RegisterComponents<ShopBalloonChanger> registered;

std::optional<std::string> SecretShopCountdown(std::string_view line) {
    const auto shops = Stored<ShopInfos>();
    if (!shops || !shops->OpenSecretShop()) {
        return std::nullopt;
    }
    const TimeSpan left = shops->ShopCloseTimeSpan();
    // Seconds are dropped while minutes remain: 4:50 gives 4 and 分, 0:50 gives 50 and 秒.
    return left.Minutes() != 0 ? Format(line, left.Minutes(), "分")
                               : Format(line, left.Seconds(), "秒");
}

}  // namespace Ovlo
