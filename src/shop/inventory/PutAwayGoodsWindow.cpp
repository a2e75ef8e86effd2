/*
 * Shows one kind of goods and lets the player place it or put it away. The opener decides isSetUp,
 * which picks the one of the two buttons that is shown. Placing closes the dialog and hands the
 * goods' id to the inventory window, while putting away asks the server first.
 */
#include "shop/inventory/PutAwayGoodsWindow.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "foundation/DataStore.h"
#include "foundation/Helper.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/FieldEndpoints.h"
#include "shop/ShopCommonMethod.h"
#include "shop/inventory/IconAndNameView.h"
#include "shop/inventory/InventoryWindow.h"

namespace Ovlo {

const RegisterComponents<PutAwayGoodsWindow, PutAwayGoodsWindowView> registered;

void PutAwayGoodsWindowView::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<PutAwayGoodsWindowPara&>(p);
    ShowIcon(goodsIcon, ObjKind::GOODS, para.mst.id);
    goodsName->text = para.mst.name;
    detailText->text = para.mst.description;
    haveNum->text =
        std::to_string(ItemManager::Instance()->HeldAmount(ObjKind::GOODS, para.mst.id));
    setupSign->SetActive(para.isSetUp);
    setUpButton->SetActive(!para.isSetUp);
    removeButton->SetActive(para.isSetUp);
    // During the tutorial this button is off, and the guide is given the placing button to point
    // at.
    buttonNegative->interactable = !UserPrefs::IsTutorial();
    ShopCommonMethod::PointAtInTutorial(setUpButton);
}

std::shared_ptr<FieldAreaInfo> PutAwayGoodsWindow::FindSlotWith(int goodsId) {
    const auto field = Stored<FieldData>();
    const auto holdsThem = [=](const auto& slot) {
        // A matching goods_id counts only on a slot that is for goods.
        return slot->IsGoodsPlacement() && slot->goods_id == goodsId;
    };
    return field ? Helper::Find(field->AreaData, holdsThem) : nullptr;
}

void PutAwayGoodsWindow::OnSetUp() {
    CloseWindow();
    // Without an inventory window the dialog just closes and nothing is placed.
    if (const Ref<InventoryWindow> inventory = baseUIManager->GetWindow<InventoryWindow>()) {
        inventory->OnChangeGoods(Para().mst.id);
    }
}

void PutAwayGoodsWindow::OnRemove() {
    // Looked up again at the tap, not taken from isSetUp: if the goods have left the field since,
    // no request is sent and the dialog stays open.
    const auto slot = FindSlotWith(Para().mst.id);
    if (!slot) {
        return;
    }
    // Run from the request's callback, so the list is refreshed and the message shown after the
    // server has answered, not at the tap.
    const NoParameterDel onPutAway = WhileAlive([this] {
        Para().updateParentPage();
        CloseWindow();
        FieldUIManager::Instance()->Tell("片付けました");
    });
    SendRequest(std::make_shared<ApiResetGoods>(slot->FieldID(), slot->area_id),
                [onPutAway](const auto&) { onPutAway(); });
}

}  // namespace Ovlo
