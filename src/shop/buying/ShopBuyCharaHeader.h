#pragma once

#include "engine/scene/Component.h"
#include "shop/buying/ShopPurchasePara.h"

namespace Ovlo {

/// The keeper who stands on top of a purchase dialog or its result. Meanwhile the same keeper is
/// away from the shop behind the dialog, so that nobody is there twice.
class ShopBuyCharaHeader : public Component {
public:
    void ChangeCharaHeader(ShopPurchasePara::CharaImage chara);

protected:
    void OnEnabled() override { SetKeeperBehindAway(true); }
    void OnDisabled() override { SetKeeperBehindAway(false); }
    void OnDestroyed() override { SetKeeperBehindAway(false); }

private:
    void SetKeeperBehindAway(bool isAway);

    Ref<GameObject> m_QuillopHeader;
    Ref<GameObject> m_WrennetHeader;
    /// The keeper of the open shop who has come up onto the dialog.
    Ref<GameObject> keeperBehind;

    OVLO_DESCRIBE(ShopBuyCharaHeader, (Component), m_QuillopHeader, m_WrennetHeader)
};

}  // namespace Ovlo
