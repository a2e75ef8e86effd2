#pragma once

#include "engine/widgets/Label.h"
#include "model/shop/ShopRecords.h"

namespace Ovlo {

/// A recipe's icon, grey while it cannot be cooked from the holdings, and its name, which stays a
/// secret until it has been cooked.
class RecipeIconView : public Component {
public:
    virtual void UpdateData(const ShopGetRecipeInfo& itemData);

private:
    Ref<Label> m_PlateName;
    Ref<Image> m_IconImage;

    OVLO_DESCRIBE(RecipeIconView, (Component), m_PlateName, m_IconImage)
};

/// The same with the "new" mark.
class RecipeIconExtraView : public RecipeIconView {
public:
    void UpdateData(const ShopGetRecipeInfo& itemData) override;

private:
    Ref<GameObject> m_NewIconImage;

    OVLO_DESCRIBE(RecipeIconExtraView, (RecipeIconView), m_NewIconImage)
};

}  // namespace Ovlo
