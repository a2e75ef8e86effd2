/*
 * Declares the field menu, whose buttons belong to the window itself while its view is empty.
 * Handlers either give way to another window or leave work for OnCloseAniEnd.
 */
#pragma once

#include "app/menu/HubWindow.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct MenuWindowPara : WindowParameter {};

class MenuWindowView : public WindowViewBase {
    OVLO_DESCRIBE(MenuWindowView, (WindowViewBase))
};

/// The field's main menu. Every entry closes it; those that ask a question do so once it has gone.
class MenuWindow : public Window<MenuWindowView, MenuWindowPara, HubWindow> {
public:
    static constexpr const char* TEXT_BACK_TITLE = "タイトル画面に移動します\nよろしいですか？";
    // Passed to HelpWindow as its title, which the title menu sets to a different text.
    static constexpr const char* TITLE_HELP = "ヘルプ";

protected:
    void SettingView() override;
    void OnCloseAniEnd() override;

private:
    void OnAllResetGoods();
    void OnScreenShotModeChanged();
    void OnUserWindow();
    void OnNews();
    void OnOption();
    void OnHelp();
    void OnBackTitle();

    // Each button is also listed in OVLO_DESCRIBE below and gets its handler in SettingView, so a
    // new one needs a line in both.
    Ref<ButtonExtension> buttonGoodsCleanup;
    Ref<ButtonExtension> buttonScreenShot;
    Ref<ButtonExtension> buttonUser;
    Ref<ButtonExtension> buttonNews;
    Ref<ButtonExtension> buttonOption;
    Ref<ButtonExtension> buttonHelp;
    Ref<ButtonExtension> buttonTitleBack;
    Ref<ButtonExtension> buttonBack;

    OVLO_DESCRIBE(MenuWindow, (WindowBase), buttonGoodsCleanup, buttonScreenShot, buttonUser,
                  buttonNews, buttonOption, buttonHelp, buttonTitleBack, buttonBack)
};

}  // namespace Ovlo
