#pragma once

#include "ui/WindowBase.h"

namespace Ovlo {

struct MaterialGoodsAdditionalWindowPara : WindowParameter {
    explicit MaterialGoodsAdditionalWindowPara(std::vector<int> ids = {})
        : material_new_ids(std::move(ids)) {}

    std::vector<int> material_new_ids;
};

class MaterialGoodsAdditionalWindowView : public WindowViewBase {
    OVLO_DESCRIBE(MaterialGoodsAdditionalWindowView, (WindowViewBase))
};

/// Shows the materials that the player has received for the first time.
class MaterialGoodsAdditionalWindow
    : public Window<MaterialGoodsAdditionalWindowView, MaterialGoodsAdditionalWindowPara> {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    /// Carries an `IconAndNameView`.
    Ref<GameObject> rowTemplate;
    Ref<GameObject> rows;

    OVLO_DESCRIBE(MaterialGoodsAdditionalWindow, (WindowBase), rowTemplate, rows)
};

}  // namespace Ovlo
