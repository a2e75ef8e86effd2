/*
 * Fills the window of received items with one cloned icon per item and, when it closes, leads on
 * to the window for new materials.
 */
#include "collection/post/PresentReceiveWindow.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "shop/inventory/IconAndNameView.h"
#include "shop/inventory/MaterialGoodsAdditionalWindow.h"

namespace Ovlo {

const RegisterComponents<PresentReceiveWindow, PresentReceiveWindowView> registered;

void PresentReceiveWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    const PresentReceive& receipt = Para().presentReceive;
    for (const std::shared_ptr<Item>& item : receipt.receive_obj) {
        const Ref<GameObject> icon = iconTemplate->Clone(icons->Owner());
        icon->SetActive(true);
        icon->GetComponent<BasicIconView>()->UpdateData(item);
    }
    icons->Arrange();
    // The view may shrink but not grow: at a height of 600, icons of 240 make it 240, and icons of
    // 900 leave it at 600.
    scrollView->sizeDelta.y = std::min(scrollView->sizeDelta.y, icons->Owner().Size().y);

    if (!receipt.new_material_id.empty()) {
        // The ids are copied, since the receipt may be gone when this runs.
        p.OnCloseAniEnd = [ids = receipt.new_material_id] {
            BaseUIManager::Instance()->Open<MaterialGoodsAdditionalWindow>(
                std::make_shared<MaterialGoodsAdditionalWindowPara>(ids));
        };
    }
}

}  // namespace Ovlo
