#pragma once

#include "shop/ShopScreen.h"
#include "shop/cooking/ShopRecipePaginaterView.h"

namespace Ovlo {

struct MakingDishWindowPara : WindowParameter {
    MakingDishWindowPara() = default;
    MakingDishWindowPara(Item data, MaterialMasterData mst) : data(data), mst(std::move(mst)) {}

    /// The material as it is held, and its row of the table.
    Item data;
    MaterialMasterData mst;
};

class MakingDishWindowView : public WindowViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Image> materialIcon;
    Ref<Label> materialName;
    Ref<Label> haveNum;

    OVLO_DESCRIBE(MakingDishWindowView, (WindowViewBase), materialIcon, materialName, haveNum)
};

/// What can be cooked with one material of the inventory. Choosing a recipe closes it.
class MakingDishWindow : public Window<MakingDishWindowView, MakingDishWindowPara>,
                         public IDishsReservationPlace {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    Ref<ShopRecipePaginaterView> recipePaginater;

    OVLO_DESCRIBE(MakingDishWindow, (WindowBase), recipePaginater)
};

}  // namespace Ovlo
