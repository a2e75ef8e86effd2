#pragma once

#include "shop/ShopScreen.h"
#include "shop/store/ShopPaginaters.h"

namespace Ovlo {

struct SecretShopWindowPara : WindowParameter {
    SecretShopWindowPara() { IsOpenCloseAniWithFade = true; }
};

class SecretShopWindowView : public WindowViewBase {
public:
    Ref<TabExtension> tabExtension;

    void OnOpenBeforAni(WindowParameter& p) override;
    /// Sets the keeper's line.
    void CheckOpenShopTime();

private:
    Ref<Label> textDarkBirdMessage;

    OVLO_DESCRIBE(SecretShopWindowView, (WindowViewBase), tabExtension, textDarkBirdMessage)
};

/// The shop that a video opens for a while. When its time is up it stays on the screen, but the
/// next tap on a line leads out.
class SecretShopWindow : public Window<SecretShopWindowView, SecretShopWindowPara, ShopScreen> {
public:
    void UpdateTab(int index);
    /// When the time is up, it also says so.
    bool ClosingHours();

protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    /// Its tune begins only once it is open, as the shop that it replaced has closed to the
    /// field's.
    void OnOpenAniEnd(WindowParameter& p) override;
    void PlayMusic() override;

private:
    void OnClickMaterial(Ref<ShopPageNodeBase> node);
    void OnClickGoods(Ref<ShopPageNodeBase> node);

    /// Materials, then goods.
    std::vector<Ref<ShopPaginaterBase>> m_ShopPaginaters;

    OVLO_DESCRIBE(SecretShopWindow, (WindowBase), m_ShopPaginaters, UpdateTab)
};

}  // namespace Ovlo
