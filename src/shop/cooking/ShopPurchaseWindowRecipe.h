#pragma once

#include "model/field/FieldData.h"
#include "model/shop/ShopConstData.h"
#include "shop/buying/ShopPurchaseWindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

class ShopPurchaseRecipeNode;

struct ShopPurchaseRecipePara : WindowParameter {
    ShopPurchaseRecipePara() = default;
    ShopPurchaseRecipePara(ShopGetRecipeInfo item, ShopFromKind fromkind, FieldType type,
                           bool isOpenShop)
        : m_FromKind(fromkind), m_FieldType(type), item(std::move(item)), IsOpenShop(isOpenShop) {}

    /// From a table the dish goes to that table; from an icon the player may have a choice.
    ShopFromKind m_FromKind = ShopFromKind::MAX;
    FieldType m_FieldType = FieldType::Indoor;
    ShopGetRecipeInfo item;
    /// The shop lies under the dialog.
    bool IsOpenShop = true;
};

class ShopPurchaseViewRecipe : public ShopPurchaseViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;
    /// Materials have been bought meanwhile.
    void OnReopenBeforAni(WindowParameter& p) override { ShowRecipe(p); }

private:
    void ShowRecipe(WindowParameter& p);

    Ref<Label> m_FlavorText;
    Ref<ButtonExtension> buttonNegative;
    Ref<GameObject> transPositiveButton;

    OVLO_DESCRIBE(ShopPurchaseViewRecipe, (ShopPurchaseViewBase), m_FlavorText, buttonNegative,
                  transPositiveButton)
};

/// A recipe with its ingredients. It cooks the dish, and offers to buy what is missing on the way.
class ShopPurchaseWindowRecipe
    : public Window<ShopPurchaseViewRecipe, ShopPurchaseRecipePara, ShopPurchaseWindowBase> {
public:
    static constexpr const char* TEXT_BUY_MATERIAL_AND_MAKE_DISH =
        "そざい不足！\n\nはなまる <color=red>{0}個 </color>を支払い\nりょうりを作りますか？";
    static constexpr const char* TEXT_SHORTAGE_MATERIAL =
        "まだ販売されていない\nそざいが含まれています\n新しいそざいを見つけましょう";

protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnReopenBeforeAni(WindowParameter& p) override;
    void OnPurchase() override;

private:
    void CreateRecipeMaterialNode();
    /// Waits on the stand-by stack while the material's dialog is open.
    void BuyMaterial(const ShopPurchaseRecipeNode& node);

    // These run after the close.
    void MakeDish();
    void BuyMaterialAndMakeDish(const ShopLines& shortage);
    void CheckTransition(const ShopLines& shortage) const;

    Ref<GameObject> m_LayoutGroup;
    /// The rows' template, and the lines between the rows.
    Ref<GameObject> m_MaterialNode;
    std::vector<Ref<GameObject>> m_HorizontalBarImages;
    std::vector<Ref<GameObject>> m_MatNodeList;

    OVLO_DESCRIBE(ShopPurchaseWindowRecipe, (WindowBase), m_LayoutGroup, m_MaterialNode,
                  m_HorizontalBarImages)
};

}  // namespace Ovlo
