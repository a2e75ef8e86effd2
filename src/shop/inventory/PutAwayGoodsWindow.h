#pragma once

#include "engine/widgets/Label.h"
#include "model/field/FieldData.h"
#include "model/master/MasterRows.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct PutAwayGoodsWindowPara : WindowParameter {
    PutAwayGoodsWindowPara() = default;
    PutAwayGoodsWindowPara(GoodsMasterData mst, bool isSetUp, NoParameterDel updateParentPage)
        : mst(std::move(mst)), isSetUp(isSetUp), updateParentPage(updateParentPage) {}

    GoodsMasterData mst;
    /// The goods stand on a slot.
    bool isSetUp = false;
    /// Refreshes the list that opened the dialog, once they have been put away.
    NoParameterDel updateParentPage;
};

class PutAwayGoodsWindowView : public WindowViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> goodsName;
    Ref<Image> goodsIcon;
    Ref<Label> detailText;
    Ref<Label> haveNum;
    Ref<GameObject> setupSign;
    Ref<GameObject> setUpButton;
    Ref<GameObject> removeButton;
    Ref<ButtonExtension> buttonNegative;

    OVLO_DESCRIBE(PutAwayGoodsWindowView, (WindowViewBase), goodsName, goodsIcon, detailText,
                  haveNum, setupSign, setUpButton, removeButton, buttonNegative)
};

/// One piece of the inventory's goods: it offers to place them or, when they stand on the field, to
/// put them away.
class PutAwayGoodsWindow : public Window<PutAwayGoodsWindowView, PutAwayGoodsWindowPara> {
public:
    /// The first slot on which those goods stand; null when there is none.
    static std::shared_ptr<FieldAreaInfo> FindSlotWith(int goodsId);

private:
    void OnSetUp();
    void OnRemove();

    OVLO_DESCRIBE(PutAwayGoodsWindow, (WindowBase), OnSetUp, OnRemove)
};

}  // namespace Ovlo
