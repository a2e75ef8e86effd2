#pragma once

#include <optional>

#include "shop/ShopScreen.h"
#include "shop/cooking/ShopRecipePaginaterView.h"
#include "shop/store/ShopKeepers.h"
#include "shop/store/ShopPaginaters.h"

namespace Ovlo {

class IVideoAdReceiver;

namespace ShopVideoAdInfoExtention {
/// Whether now lies in the period, both of whose ends count.
bool IsOpenVideoAd(const std::optional<ShopVideoAdInfo>& info);
}  // namespace ShopVideoAdInfoExtention

/// The tabs, and the corner in which the secret shop's keeper first offers a video and then holds
/// the door open.
class ShopWindowView : public WindowViewBase {
public:
    Ref<TabExtension> tabExtension;
    NoParameterDel onclickVideoAdListener;
    NoParameterDel onClickSecretShopListener;

    void OnOpenBeforAni(WindowParameter& p) override;
    void SecretShopTimeLimitChange(std::optional<ShopVideoAdInfo> info) {
        adInfo = std::move(info);
    }
    void VideoAdEnableChanged(bool enable) { buttonDarkBird->SetActive(enable); }
    void UpdateSecretShop();

private:
    void UpdateAdVideod();
    void ShowBalloons(bool areShown);
    void OfferVideo();

    Ref<ButtonExtension> buttonDarkBird;
    Ref<ButtonExtension> buttonSecretShop;
    Ref<Label> textDarkBirdMessage;
    std::vector<Ref<ShopBalloonChanger>> shopBalloonChangers;
    std::optional<ShopVideoAdInfo> adInfo;

    OVLO_DESCRIBE(ShopWindowView, (WindowViewBase), tabExtension, buttonDarkBird, buttonSecretShop,
                  textDarkBirdMessage, shopBalloonChangers)
};

/// The tab that is shown, and the video that opens the secret shop.
class ShopWindowModel : public WindowModelBase {
public:
    /// The video plays on that component's object.
    explicit ShopWindowModel(Component& component) : component(component) {}

    /// Runs once the server has opened the secret shop.
    NoParameterDel videoAdSuccessListener;

    const ReactiveProperty<ShopKind>& DispKind() const { return m_DispKind; }
    void ChangeShopKind(ShopKind kind) { m_DispKind.Set(kind); }
    void ShowVideoAd();

private:
    Component& component;
    ReactiveProperty<ShopKind> m_DispKind = ShopKind::MAX;
    Ref<IVideoAdReceiver> videoAdReceiver;
};

/// The shop: materials, goods and recipes, read from the lineup that its opener has just fetched.
class ShopWindow : public Window<ShopWindowView, ShopWindowPara, ShopScreen> {
public:
    /// Shows the tab afresh, also when it is the one that is open.
    void OnChangeKind(ShopKind kind);
    void SelectRecipeTab() { OnChangeKind(ShopKind::RECIPE); }
    /// Opens a recipe's dialog, from which the dish goes where this shop was opened for.
    void OpenRecipe(std::shared_ptr<ShopGetRecipeInfo> recipe);

    ShopFromKind GetShopFromKind() const override { return Para().m_FromKind; }
    FieldType GetSelectedDishType() const override { return Para().m_FieldType; }

protected:
    void SettingView() override;
    void SettingModel() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void PlayMusic() override;

private:
    void UpdateTab(int index);
    void OnClickMaterial(Ref<ShopPageNodeBase> node);
    void OnClickGoods(Ref<ShopPageNodeBase> node);
    void OnClickRecipe(Ref<ShopRecipeCellView> cell);
    void OpenSecretShop();

    Ref<ShopRecipePaginaterView> shopRecipe;
    Ref<ShopPaginaterBase> m_MaterialPaginater;
    Ref<ShopPaginaterBase> m_GoodsPaginater;
    ShopWindowModel m_InheModel{*this};

    OVLO_DESCRIBE(ShopWindow, (WindowBase), shopRecipe, m_MaterialPaginater, m_GoodsPaginater,
                  OnChangeKind)
};

}  // namespace Ovlo
