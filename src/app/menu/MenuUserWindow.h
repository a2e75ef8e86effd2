/*
 * Declares the user page in three parts: a model of reactive values, a view of labels and buttons,
 * and a window that joins them. Values flow from the model to the view's methods, and clicks flow
 * back through the view's listeners. The view refers to neither model nor window, so showing a new
 * value takes a property, a view method and a subscription.
 */
#pragma once

#include "app/menu/HubWindow.h"
#include "engine/widgets/Label.h"
#include "model/player/UserInfo.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct MenuUserWindowPara : WindowParameter {};

struct MenuUserWindowModel : WindowModelBase {
    // The type is qualified because the member has the same name and hides it inside this struct.
    ReactiveProperty<std::shared_ptr<Ovlo::UserInfo>> UserInfo;
    ReactiveProperty<int> PaidHanamaru;
    ReactiveProperty<int> FreeHanamaru;
    // Starts as true; each opening sets it to whether the transfer password is missing.
    ReactiveProperty<bool> NoTransferRegister = true;
};

class MenuUserWindowView : public WindowViewBase {
public:
    // The window assigns the listeners in SettingView, and the handlers added in OnOpenBeforAni
    // call them.
    NoParameterDel nameChangeListener;
    NoParameterDel transferRegisterListener;
    NoParameterDel OnBackListerner;

    // Accepts null, which is shown as a default user.
    void UserInfoChanged(const std::shared_ptr<UserInfo>& userInfo);
    void PaidHanamaruChanged(int value) { textPaidHanamaru->text = std::to_string(value); }
    void FreeHanamaruChanged(int value) { textFreeHanamaru->text = std::to_string(value); }
    void OnBannerEnableChanged(bool isEnable) { imageBanner->SetActive(isEnable); }
    void OnTransferButtonMsgChanged(std::string msg) {
        textTransferButtonMsg->text = std::move(msg);
    }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonUserName;
    Ref<ButtonExtension> buttonTransferRegister;
    Ref<ButtonExtension> buttonBack;
    Ref<Label> textUserName;
    Ref<Label> textBirthday;
    Ref<Label> textCryptUserId;
    Ref<Label> textPaidHanamaru;
    Ref<Label> textFreeHanamaru;
    /// Urges the player to set a transfer password.
    Ref<Image> imageBanner;
    Ref<Label> textTransferButtonMsg;

    OVLO_DESCRIBE(MenuUserWindowView, (WindowViewBase), buttonUserName, buttonTransferRegister,
                  buttonBack, textUserName, textBirthday, textCryptUserId, textPaidHanamaru,
                  textFreeHanamaru, imageBanner, textTransferButtonMsg)
};

/// The user page: who the player is and how much gold they hold, as of its opening. It leads on to
/// a new name and to the transfer password.
class MenuUserWindow : public Window<MenuUserWindowView, MenuUserWindowPara, HubWindow> {
protected:
    void SettingView() override;
    void SettingModel() override;
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    MenuUserWindowModel model;

    OVLO_DESCRIBE(MenuUserWindow, (WindowBase))
};

}  // namespace Ovlo
