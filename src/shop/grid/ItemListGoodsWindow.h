#pragma once

#include "engine/widgets/Label.h"
#include "foundation/Delegates.h"
#include "model/master/MasterRows.h"

namespace Ovlo {

struct ItemListNodeGoodsModel {
    GoodsMasterData goodsMasterData;
    /// The goods stand on a slot.
    ReactiveProperty<bool> isSetup;
};

class ItemListNodeGoodsView : public Component {
public:
    NoParameterDel OnIconButtonClickListener;

    void Follow(const ItemListNodeGoodsModel& model);

private:
    void OnClick_Icon() { OnIconButtonClickListener(); }

    Ref<Label> goodsName;
    Ref<Image> goodsIcon;
    Ref<GameObject> setupSign;

    OVLO_DESCRIBE(ItemListNodeGoodsView, (Component), goodsName, goodsIcon, setupSign, OnClick_Icon)
};

/// One piece of held goods. A tap offers to place them or put them away.
class ItemListNodeGoodsWindow : public Component {
public:
    void SettingModel(const GoodsMasterData& mst);
    void SettingView();
    void UpdatePage();

private:
    ItemListNodeGoodsModel model;
    Ref<ItemListNodeGoodsView> view;

    OVLO_DESCRIBE(ItemListNodeGoodsWindow, (Component), view)
};

/// The held goods as a fixed grid, the partner of `ItemListContentMaterial`.
class ItemListGoodsWindow : public Component {
public:
    void Init();
    void MovePage(int step);
    /// Brings the nodes' marks up to date with the field.
    void UpdatePage();

private:
    static constexpr int pageNum = 6;

    void ShowNowPage();

    Ref<GameObject> root;
    Ref<GameObject> nodeTemplate;
    Ref<GameObject> arrowObject;
    int pageIndex = 0;
    std::vector<Ref<ItemListNodeGoodsWindow>> list;

    OVLO_DESCRIBE(ItemListGoodsWindow, (Component), root, nodeTemplate, arrowObject, MovePage)
};

}  // namespace Ovlo
