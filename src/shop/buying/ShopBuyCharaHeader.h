#pragma once

#include "engine/scene/Component.h"
#include "shop/buying/ShopPurchasePara.h"

namespace Ovlo {

/// The keeper who stands on top of a purchase dialog or its result.
class ShopBuyCharaHeader : public Component {
public:
    void ChangeCharaHeader(ShopPurchasePara::CharaImage chara) {
        m_QuillopHeader->SetActive(chara == ShopPurchasePara::CharaImage::Shop);
        m_WrennetHeader->SetActive(chara == ShopPurchasePara::CharaImage::SecretShop);
    }

private:
    Ref<GameObject> m_QuillopHeader;
    Ref<GameObject> m_WrennetHeader;

    OVLO_DESCRIBE(ShopBuyCharaHeader, (Component), m_QuillopHeader, m_WrennetHeader)
};

}  // namespace Ovlo
