#pragma once

#include "foundation/Singleton.h"
#include "model/AppDataType.h"

namespace Ovlo {

/// How much of a currency the player holds now. Only the server's answers change that.
class PurchaseDataManager : public SingletonBase<PurchaseDataManager> {
public:
    /// The balance of a currency as a shop line names it; 0 for what is no currency.
    int KindHanamaru(ObjKind kind, int id) const;
    int FindHanamaru() const { return KindHanamaru(ObjKind::HANAMARU, 0); }
    int FindGoldHanamaru(HanamaruGoldID id) const {
        return KindHanamaru(ObjKind::HANAMARU_GOLD, int(id));
    }

protected:
    void Initialize() override {}
};

}  // namespace Ovlo
