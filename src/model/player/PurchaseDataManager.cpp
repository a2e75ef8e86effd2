/*
 * Looks up a currency balance in what `ItemManager` holds, and keeps no copy of its own.
 */
#include "model/player/PurchaseDataManager.h"

#include "model/player/ItemManager.h"

namespace Ovlo {

int PurchaseDataManager::KindHanamaru(ObjKind kind, int id) const {
    const auto holdings = ItemManager::Instance();
    // The passed `id` is ignored for this kind, which is why `FindHanamaru` can pass 0.
    if (kind == ObjKind::HANAMARU) {
        return holdings->HeldAmount(kind, int(HanamaruID::ID));
    }
    if (kind != ObjKind::HANAMARU_GOLD) {
        return 0;
    }
    if (id != int(HanamaruGoldID::All)) {
        return holdings->HeldAmount(kind, id);
    }
    int sum = 0;
    // With no gold entries the sum stays 0.
    if (const auto halves = holdings->GetItemData(kind)) {
        for (const auto& half : *halves) {
            sum = SaturatedSum(sum, half->obj_value);
        }
    }
    return sum;
}

}  // namespace Ovlo
