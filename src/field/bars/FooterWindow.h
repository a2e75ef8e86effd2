#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct FooterBadges;

/// The badges on the footer's buttons.
class IRefreshPostItemCount {
public:
    virtual ~IRefreshPostItemCount() = default;
    virtual void RefreshPostItemCount(int count) = 0;
    virtual void SetActiveIconNewShop(bool isActive) = 0;
    virtual void SetActiveIconNewAlbum(bool isActive) = 0;
};

struct FooterWindowParam : WindowParameter {
    /// Hears when the footer is shown or hidden, so that the header's menu button can follow.
    BoolParameterDel headerMenuEnableControll;
};

class FooterView : public WindowViewBase {
public:
    NoParameterDel OnPostButtonClickListener;
    NoParameterDel OnItemListButtonClickListener;
    NoParameterDel OnShopListButtonClickListener;
    NoParameterDel OnAlbumListButtonClickListener;
    /// Its parent is the badge.
    Ref<Label> textPostItemCount;
    Ref<GameObject> iconNewShop;
    Ref<GameObject> iconNewAlbum;

    void OnOpenBeforAni(WindowParameter& p) override;
    void AllShow(bool on);
    void ButtonInteractable(bool on);

private:
    void Connect(Ref<ButtonExtension> button, const NoParameterDel& listener);

    Ref<CanvasGroup> canvasGroup;
    Ref<ButtonExtension> postButton;
    Ref<ButtonExtension> itemListButton;
    Ref<ButtonExtension> shopButton;
    Ref<ButtonExtension> albumButton;
    BoolParameterDel headerMenuEnableControll;

    OVLO_DESCRIBE(FooterView, (WindowViewBase), canvasGroup, postButton, itemListButton, shopButton,
                  albumButton, textPostItemCount, iconNewShop, iconNewAlbum)
};

/// The field's bottom bar. Each button hides it, fetches its screen's list and opens that screen,
/// which shows the bars again when it closes.
class FooterWindow : public Window<FooterView, FooterWindowParam>, public IRefreshPostItemCount {
public:
    using Window::View;

    void ShowBadges(const FooterBadges& badges);
    void RefreshPostItemCount(int count) override;
    void SetActiveIconNewShop(bool isActive) override { View().iconNewShop->SetActive(isActive); }
    void SetActiveIconNewAlbum(bool isActive) override { View().iconNewAlbum->SetActive(isActive); }

protected:
    void SettingView() override;

    OVLO_DESCRIBE(FooterWindow, (WindowBase))
};

}  // namespace Ovlo
