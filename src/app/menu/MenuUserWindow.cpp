/*
 * Fills the user page at each opening from the stored user and the purse. The window writes the
 * values into its model, and the subscriptions made in SettingModel carry them to the view; the
 * transfer button's caption bypasses the model and goes to the view directly. Clicks travel the
 * other way, through the view's listeners to the window, which opens the next page or closes.
 */
#include "app/menu/MenuUserWindow.h"

#include "app/account/NameUpdateWindow.h"
#include "app/account/TransferRegisterWindow.h"
#include "engine/scene/ComponentType.h"
#include "field/guides/TutorialGuidePoper.h"
#include "model/player/PurchaseDataManager.h"

namespace Ovlo {

const RegisterComponents<MenuUserWindow, MenuUserWindowView> registered;

void MenuUserWindowView::UserInfoChanged(const std::shared_ptr<UserInfo>& userInfo) {
    // A null user is replaced by a default one, so the lines below need no null checks.
    const UserInfo user = userInfo ? *userInfo : UserInfo();
    textUserName->text = user.name;
    // Without a birthday the label says that it is a secret.
    textBirthday->text = user.birthday.empty() ? "ひみつ" : user.birthday;
    textCryptUserId->text = user.crypted_user_id;
}

void MenuUserWindowView::OnOpenBeforAni(WindowParameter&) {
    // The lambdas read the listeners at the click, so the window may assign them before or after
    // this.
    buttonUserName->OnClick.AddListener([this] { nameChangeListener(); });
    buttonTransferRegister->OnClick.AddListener([this] { transferRegisterListener(); });
    buttonBack->OnClick.AddListener([this] { OnBackListerner(); });
}

void MenuUserWindow::SettingView() {
    WindowBase::SettingView();
    View().nameChangeListener = [this] { GiveWayTo<NameUpdateWindow>(); };
    View().transferRegisterListener = [this] { GiveWayTo<TransferRegisterWindow>(); };
    View().OnBackListerner = [this] { CloseWindow(); };
}

void MenuUserWindow::SettingModel() {
    model.UserInfo.Subscribe(this, [this](const auto& user) { View().UserInfoChanged(user); });
    model.PaidHanamaru.Subscribe(this, [this](int gold) { View().PaidHanamaruChanged(gold); });
    model.FreeHanamaru.Subscribe(this, [this](int gold) { View().FreeHanamaruChanged(gold); });
    model.NoTransferRegister.Subscribe(
        this, [this](bool isMissing) { View().OnBannerEnableChanged(isMissing); });
}

void MenuUserWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    const std::shared_ptr<UserInfo> user = StoredUserInfo();
    // False without a stored user as well as without a transfer password. It decides both banner
    // and caption, so the two agree.
    const bool hasPassword = user && user->is_transfer_set;
    const auto purse = PurchaseDataManager::Instance();
    model.UserInfo.Set(user);
    model.PaidHanamaru.Set(purse->FindGoldHanamaru(HanamaruGoldID::Toll));
    model.FreeHanamaru.Set(purse->FindGoldHanamaru(HanamaruGoldID::Free));
    model.NoTransferRegister.Set(!hasPassword);
    View().OnTransferButtonMsgChanged(hasPassword ? "引き継ぎパスワードの変更"
                                                  : "引き継ぎパスワードの登録");
    TutorialGuidePoper::Instance()->Send(GuideID::UserPage);
}

}  // namespace Ovlo
