/*
 * Works out what a shop line costs and what the player has, and paints the result on labels and
 * images. The balance and the amount held are looked up at each call, so a shown figure is as old
 * as its last refresh.
 */
#include "shop/Prices.h"

#include "model/master/MasterObjectNameFinder.h"
#include "model/player/ItemManager.h"
#include "model/player/PurchaseDataManager.h"
#include "model/shop/ShopConstData.h"

namespace Ovlo::Prices {

using namespace ShopConstData;

int Balance(const ShopGetObjectInfo& line) {
    return PurchaseDataManager::Instance()->KindHanamaru(ObjKind(line.purchase_kind),
                                                         line.purchase_id);
}

int Held(const ShopGetObjectInfo& line) {
    return ItemManager::Instance()->HeldAmount(ObjKind(line.obj_kind), line.obj_id);
}

std::int64_t Cost(const ShopGetObjectInfo& line, int count) {
    // Widened before the multiplication, or it would overflow an int: 300,000 times 10,000 is
    // 3,000,000,000.
    return std::int64_t(line.purchase_value) * count;
}

std::string CurrencyName(const ShopGetObjectInfo& line) {
    return MasterObjectNameFinder::Name(ObjKind(line.purchase_kind), 0);
}

bool ShowCurrency(const ShopGetObjectInfo& line, Label& price, Image& image, const Sprite& coin,
                  const Sprite& gold) {
    const bool isGold = ObjKind(line.purchase_kind) == ObjKind::HANAMARU_GOLD;
    if (!isGold && ObjKind(line.purchase_kind) != ObjKind::HANAMARU) {
        // For another kind of payment the label and image are left untouched, and the caller has
        // to deal with them.
        return false;
    }
    price.color = isGold ? COLOR_GOLD_HANA : COLOR_HANA;
    image.sprite = isGold ? gold : coin;
    return true;
}

void ShowBalanceAfter(const ShopGetObjectInfo& line, int count, Label& label) {
    // May be negative: a balance of 500 less 3 at 200 shows -100 in the shortage colour. Exactly 0
    // still counts as enough.
    const std::int64_t left = Balance(line) - Cost(line, count);
    label.text = std::to_string(left);
    label.color = left < 0 ? COLOR_SHORTAGE : COLOR_OVERAGE;
}

}  // namespace Ovlo::Prices
