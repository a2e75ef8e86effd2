#pragma once

#include "model/shop/ShopRecords.h"
#include "ui/WindowParameter.h"

namespace Ovlo {

/// The line that a purchase dialog offers, and who offers it.
struct ShopPurchasePara : WindowParameter {
    enum class FromShopKind { Normal, Seclet };
    /// Whose picture heads the dialog.
    enum class CharaImage { Shop, SecretShop };

    explicit ShopPurchasePara(std::shared_ptr<ShopGetObjectInfo> item = nullptr,
                              FromShopKind kind = FromShopKind::Normal,
                              CharaImage charaImage = CharaImage::Shop,
                              NoParameterDel callback = nullptr)
        : m_ShopItem(item ? *item : ShopGetObjectInfo()),
          m_PurchaseSuccesCallback(callback),
          FromShop(kind),
          charaImage(charaImage) {}

    ShopGetObjectInfo m_ShopItem;
    /// Runs before the result window opens.
    NoParameterDel m_PurchaseSuccesCallback;
    FromShopKind FromShop;
    CharaImage charaImage;
};

struct ShopPurchaseGoodsPara : ShopPurchasePara {
    using ShopPurchasePara::ShopPurchasePara;
};

struct ShopPurchaseMaterialPara : ShopPurchasePara {
    using ShopPurchasePara::ShopPurchasePara;

    /// Quitting, or closing the result, brings back the window that waits on the stand-by stack.
    bool IsStandby = false;
};

}  // namespace Ovlo
