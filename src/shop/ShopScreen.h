#pragma once

#include "model/field/FieldData.h"
#include "model/shop/ShopConstData.h"
#include "ui/WindowBase.h"

namespace Ovlo {

/// A window from which a dish can be cooked knows where that dish is to go.
class IDishsReservationPlace {
public:
    virtual ~IDishsReservationPlace() = default;

    virtual ShopFromKind GetShopFromKind() const { return ShopFromKind::SHOP_ICON; }
    virtual FieldType GetSelectedDishType() const { return FieldType::Indoor; }
};

/// Opens the shop, and also the inventory.
struct ShopWindowPara : WindowParameter {
    explicit ShopWindowPara(ShopKind shopkind = ShopKind::RECIPE,
                            ShopFromKind fromkind = ShopFromKind::SHOP_ICON,
                            FieldType type = FieldType::Indoor)
        : m_FromKind(fromkind), m_ShopKind(shopkind), m_FieldType(type) {
        IsOpenCloseAniWithFade = true;
    }

    ShopFromKind m_FromKind;
    /// The tab to show first.
    ShopKind m_ShopKind;
    /// Whose table gets a dish that is cooked here.
    FieldType m_FieldType;
};

/// What the shop, the secret shop and the inventory share: each hides the field while it is open,
/// and is left by its back button, to place goods, or with a cooked dish.
class ShopScreen : public WindowBase, public IDishsReservationPlace {
public:
    /// The first that is open; empty when none is.
    static Ref<ShopScreen> FindOpen();

    /// Reports the marks seen and reloads the field, and only then closes.
    void OnClick_BackBtn();
    void OnBackButton() override { OnClick_BackBtn(); }
    /// Waits on the stand-by stack, to come back if the player gives up placing them.
    void OnChangeGoods(int goodsId);
    void OnChangeDish(int dishId, FieldType type);

protected:
    static constexpr float MUSIC_FADE = 0.4f;

    /// Played again when it comes back from the stand-by stack; without music of its own, the
    /// field's plays on.
    virtual void PlayMusic() {}
    /// Whether the balances come back over it when placing goods is given up.
    virtual bool ShowsBalancesOnReturn() const { return true; }

    void OnOpenAniEnd(WindowParameter& p) override;
    void OnReopenBeforeAni(WindowParameter& p) override;
    void OnReopenAniEnd(WindowParameter& p) override;
    void OnCloseBeforeAni() override;
    void OnCloseAniEnd() override;

private:
    void CloseToField();
};

}  // namespace Ovlo
