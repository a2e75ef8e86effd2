/*
 * Lets the player choose the indoor or outdoor table and then hands the dish to ShopCommonMethod.
 * The arrows set m_SelectPositon, whose subscription recolours the view; OnMake stores the cooking
 * step and closes the window, and OnCloseBeforeAni runs that step.
 */
#include "shop/cooking/SelectPositionWindow.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/scene/ComponentType.h"
#include "model/shop/ShopConstData.h"
#include "shop/ShopCommonMethod.h"

namespace Ovlo {

using namespace AssetBundlePathHandler;

const RegisterComponents<SelectPositionWindow, SelectPositionWindowView> registered;

void SelectPositionWindowView::OnOpenBeforAni(WindowParameter&) {
    const AssetBundleLoader loader;
    // Without the loaded bundle both images keep the sprites they have.
    if (loader.IsBundleLoaded(SHOP_ICON_BUNDLE_PATH_SPACE)) {
        m_IndoorImage->sprite =
            loader.GetObject<Sprite>(SHOP_ICON_BUNDLE_PATH_SPACE, INDOOR_SPACE_ICON_ASSET_PATH);
        m_OutdoorImage->sprite =
            loader.GetObject<Sprite>(SHOP_ICON_BUNDLE_PATH_SPACE, OUTDOOR_SPACE_ICON_ASSET_PATH);
    }
}

void SelectPositionWindowView::ChangeSelectPosition(FieldType selectPos) {
    const bool isIndoor = selectPos == FieldType::Indoor;
    m_IndoorImage->color = isIndoor ? Colors::White : ShopConstData::SHOP_ICON_COLOR_GRAY;
    m_OutdoorImage->color = isIndoor ? ShopConstData::SHOP_ICON_COLOR_GRAY : Colors::White;
    m_WrennetObjIn->SetActive(isIndoor);
    m_WrennetObjOut->SetActive(!isIndoor);
}

void SelectPositionWindow::SettingModel() {
    m_SelectPositon.Subscribe(this,
                              [this](FieldType chosen) { View().ChangeSelectPosition(chosen); });
}

void SelectPositionWindow::OnMake() {
    // Reads the table and the parameter when it runs, not at the tap. That is still within this
    // window's own closing step, so the captured pointer is usable.
    callback = [this] {
        ShopCommonMethod::ConfirmAndMakeDish(m_SelectPositon.Get(), Para().m_ShopItem.id,
                                             Para().m_ShortageMaterial);
    };
    CloseWindow();
}

void SelectPositionWindow::OnCloseBeforeAni() {
    WindowBase::OnCloseBeforeAni();
    RunCallback();
}

}  // namespace Ovlo
