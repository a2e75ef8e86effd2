/*
 * Shows the held goods six to a page and marks those that stand on a slot. Init clones one node
 * for each held piece, and paging only switches nodes on and off. Each node keeps its mark in a
 * reactive property that its view subscribes to, so UpdatePage just looks the slot up again and
 * the sign follows. A tap opens the dialog for placing or putting away, which gets a callback to
 * refresh that node.
 */
#include "shop/grid/ItemListGoodsWindow.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "shop/inventory/IconAndNameView.h"
#include "shop/inventory/PutAwayGoodsWindow.h"

namespace Ovlo {

const RegisterComponents<ItemListNodeGoodsView, ItemListNodeGoodsWindow, ItemListGoodsWindow>
    registered;

void ItemListNodeGoodsView::Follow(const ItemListNodeGoodsModel& model) {
    goodsName->text = model.goodsMasterData.name;
    ShowIcon(goodsIcon, ObjKind::GOODS, model.goodsMasterData.id);
    model.isSetup.Subscribe(this, [this](bool isSetUp) { setupSign->SetActive(isSetUp); });
}

// The master data must be in the model first: UpdatePage looks up the slot by its id, and Follow
// draws name and icon from it once, without subscribing to them.
void ItemListNodeGoodsWindow::SettingModel(const GoodsMasterData& mst) {
    model.goodsMasterData = mst;
    UpdatePage();
    view->Follow(model);
}

void ItemListNodeGoodsWindow::SettingView() {
    view->OnIconButtonClickListener = [this] {
        // The dialog may outlive this node, so the callback holds a Ref and tests it before use.
        const auto refresh = [self = Ref(this)] {
            if (self) {
                self->UpdatePage();
            }
        };
        BaseUIManager::Instance()->Open<PutAwayGoodsWindow>(
            std::make_shared<PutAwayGoodsWindowPara>(model.goodsMasterData, model.isSetup.Get(),
                                                     refresh));
    };
}

void ItemListNodeGoodsWindow::UpdatePage() {
    model.isSetup.Set(PutAwayGoodsWindow::FindSlotWith(model.goodsMasterData.id) != nullptr);
}

void ItemListGoodsWindow::Init() {
    nodeTemplate->SetActive(false);
    const auto held = ItemManager::Instance()->GetItemData(ObjKind::GOODS);
    // A missing item list counts as an empty one, and an item without a master row gets no node.
    for (const auto& item : held ? *held : ItemList()) {
        if (const auto mst = FindMaster<GoodsMasterDataList>(item->obj_id)) {
            const auto node = nodeTemplate->Clone(root)->GetComponent<ItemListNodeGoodsWindow>();
            node->SettingModel(*mst);
            node->SettingView();
            list.push_back(node);
        }
    }
    // Six pieces fit on one page and need no arrows; the seventh turns them on.
    arrowObject->SetActive(std::ssize(list) > pageNum);
    ShowNowPage();
}

void ItemListGoodsWindow::MovePage(int step) {
    // Subtracting one keeps a full page from adding an empty one: 6 pieces give 5 / 6 = 0, and 13
    // give 12 / 6 = 2. The max covers the empty list, which stays at page 0. Steps beyond either
    // end stop there and don't wrap.
    const int lastPage = std::max(0, int(list.size()) - 1) / pageNum;
    pageIndex = std::clamp(pageIndex + step, 0, lastPage);
    ShowNowPage();
}

void ItemListGoodsWindow::UpdatePage() {
    for (const auto& node : list) {
        node->UpdatePage();
    }
}

void ItemListGoodsWindow::ShowNowPage() {
    for (int i = 0; i < std::ssize(list); ++i) {
        list[i]->SetActive(i / pageNum == pageIndex);
    }
}

}  // namespace Ovlo
