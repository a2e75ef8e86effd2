/*
 * Works out how many of a shop line can be bought and whether that number can be paid for. Each
 * new state goes through SetPurchaseFlg before it is set, so count and flag belong together.
 */
#include "shop/buying/ShopPurchaseModel.h"

#include "foundation/Saturated.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "shop/Prices.h"

namespace Ovlo {

void ShopPurchaseModelBase::SetPurchaseData(ShopPurchaseModelData data) {
    SetPurchaseFlg(data);
    m_PurchaseData.Set(data);
}

void ShopPurchaseModelBase::SetPurchaseFlg(ShopPurchaseModelData& data) const {
    // Cost is 64-bit, so a high price times a large count is still compared correctly with the
    // balance.
    data.m_PuchaseFlg =
        Prices::Balance(m_ShopItem) >= Prices::Cost(m_ShopItem, data.m_PurchaseValue);
}

ShopPurchaseModelGoods::ShopPurchaseModelGoods(ShopGetObjectInfo line)
    : ShopPurchaseModelBase(std::move(line)) {
    SetPurchaseData({});
}

void ShopPurchaseModelGoods::SetPurchaseFlg(ShopPurchaseModelData& data) const {
    ShopPurchaseModelBase::SetPurchaseFlg(data);
    // Goods that already have an item record cannot be bought again, however high the balance.
    if (ItemManager::Instance()->GetItemData(ObjKind(m_ShopItem.obj_kind), m_ShopItem.obj_id)) {
        data.m_PuchaseFlg = false;
    }
}

ShopPurchaseModelMaterial::ShopPurchaseModelMaterial(ShopGetObjectInfo line)
    : ShopPurchaseModelBase(std::move(line)) {
    ChangeMin();
}

void ShopPurchaseModelMaterial::ChangeNum(int wanted) {
    const ShopGetObjectInfo& line = m_ShopItem;
    const auto mst = FindMaster<MaterialMasterDataList>(line.obj_id);
    // Without a master row the limit is 0, which leaves no room and makes the count 0.
    const int holdingLimit = mst ? mst->limit : 0;
    const int room =
        std::max(0, SaturatedDifference(holdingLimit, std::max(0, Prices::Held(line))));
    // A limit of 0 on the line means that it sets none, so the holding limit takes its place.
    const int stock =
        std::min(line.limit != 0 ? line.limit_count : holdingLimit, PURCHASE_VALUE_MAX);
    // A line without a price is not held back by the balance, and the division by zero is avoided.
    const int affordable =
        line.purchase_value > 0 ? Prices::Balance(line) / line.purchase_value : INT_MAX;
    // The tightest bound decides: room for 9, a stock of 5 and money for 3 give 3, so a wish for 4
    // is cut to 3 and isHaveMax is set.
    const int most = std::min({room, stock, affordable});
    // One that cannot be paid for is still shown, with what is lacking.
    const int count = room == 0 ? 0 : std::max(std::min(wanted, most), PURCHASE_VALUE_MIN);
    SetPurchaseData({.m_PurchaseValue = count, .isHaveMax = count >= most});
}

}  // namespace Ovlo
