#pragma once

#include "model/shop/ShopRecords.h"
#include "ui/WindowViewBase.h"

namespace Ovlo {

/// What a purchase dialog shows of its model. Setting an equal value redraws nothing.
struct ShopPurchaseModelData {
    /// The chosen count.
    int m_PurchaseValue = 1;
    /// The purchase can go ahead.
    bool m_PuchaseFlg = true;
    /// The count is at one of its caps.
    bool isHaveMax = true;

    bool operator==(const ShopPurchaseModelData&) const = default;
};

/// How many of a line the player is about to buy, and whether they can.
class ShopPurchaseModelBase : public WindowModelBase {
public:
    static constexpr int PURCHASE_VALUE_MIN = 1;

    explicit ShopPurchaseModelBase(ShopGetObjectInfo line) : m_ShopItem(std::move(line)) {}
    virtual ~ShopPurchaseModelBase() = default;

    const ReactiveProperty<ShopPurchaseModelData>& PurchaseData() const { return m_PurchaseData; }
    int Count() const { return m_PurchaseData.Get().m_PurchaseValue; }

protected:
    void SetPurchaseData(ShopPurchaseModelData data);
    virtual void SetPurchaseFlg(ShopPurchaseModelData& data) const;

    ShopGetObjectInfo m_ShopItem;

private:
    ReactiveProperty<ShopPurchaseModelData> m_PurchaseData;
};

/// Goods are bought singly, and only once.
class ShopPurchaseModelGoods final : public ShopPurchaseModelBase {
public:
    explicit ShopPurchaseModelGoods(ShopGetObjectInfo line);

protected:
    void SetPurchaseFlg(ShopPurchaseModelData& data) const override;
};

/// The count stays within the line's stock, the room left in the player's store and what the
/// balance pays for. It is 0 only when there is no room.
class ShopPurchaseModelMaterial final : public ShopPurchaseModelBase {
public:
    static constexpr int PURCHASE_VALUE_MAX = 99;

    explicit ShopPurchaseModelMaterial(ShopGetObjectInfo line);

    void ChangeNum(int wanted);
    void ChangeMin() { ChangeNum(PURCHASE_VALUE_MIN); }
    void ChangeMax() { ChangeNum(PURCHASE_VALUE_MAX); }
    void ChangeNext() { ChangeNum(Count() + 1); }
    void ChangePrevious() { ChangeNum(Count() - 1); }
};

}  // namespace Ovlo
