/*
 * Registers a transfer password that is typed twice. The model enables the button while both
 * entries are valid and equal, and Register sends the first field's text. On success OnAnswer
 * closes this window and opens one that shows the user id and the password, with the reward
 * message following when that one closes, if this was the first registration.
 */
#include "app/account/TransferRegisterWindow.h"

#include "app/account/InputLimitations.h"
#include "app/account/TransferScreenShotPassWindow.h"
#include "engine/scene/ComponentType.h"
#include "server/ApiManager.h"
#include "server/endpoints/UserEndpoints.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

const RegisterComponents<TransferRegisterWindow, TransferRegisterWindowView> registered;

// The text is kept even when it is invalid; isOK alone records the verdict, and InputCheck needs
// both.
void TransferRegisterWindowModel::ChangeInputText(bool isOK, std::string text) {
    isInputValueSuccess = isOK;
    inputStrSuccess = std::move(text);
    InputCheck();
}

void TransferRegisterWindowModel::ChangeInputReText(bool isOK, std::string text) {
    isInputValueReSuccess = isOK;
    inputStrReSuccess = std::move(text);
    InputCheck();
}

// Equality is not enough, since two empty entries are equal too. Runs after either field is
// edited, so changing the first one after a match disables the button again: "abcd1234" against
// "abcd1235" gives false.
void TransferRegisterWindowModel::InputCheck() {
    isNormalValue.Set(isInputValueSuccess && isInputValueReSuccess &&
                      inputStrSuccess == inputStrReSuccess);
}

void TransferRegisterWindowView::OnOpenBeforAni(WindowParameter&) {
    buttonRegister->OnClick.AddListener([this] { OnRegisterListener(); });
}

void TransferRegisterWindow::SettingView() {
    WindowBase::SettingView();
    TransferRegisterWindowView& view = View();
    view.OnRegisterListener = [this] { Register(); };
    view.inputFieldPass->OnEndEditListener = [this](bool isOK, const std::string& text) {
        model.ChangeInputText(isOK, text);
    };
    view.inputFieldRePass->OnEndEditListener = [this](bool isOK, const std::string& text) {
        model.ChangeInputReText(isOK, text);
    };
    TransferRegisterLimitation::instance.Limitation(*view.inputFieldPass);
    TransferRegisterLimitation::instance.Limitation(*view.inputFieldRePass);

    // Only the wording depends on this. A missing user record is treated as a first registration,
    // as it is in OnAnswer.
    if (const auto user = StoredUserInfo(); user && user->is_transfer_set) {
        view.OnTopMessageChanged("パスワードを変更します\n新しいパスワードを入力ください");
        view.OnButtonMsgChanged("変更する");
    } else {
        view.OnTopMessageChanged("引き継ぎに使うパスワードを\n登録してください");
        view.OnButtonMsgChanged("登録する");
    }
}

void TransferRegisterWindow::SettingModel() {
    model.IsNormalValue().Subscribe(this,
                                    [this](bool isOK) { View().OnRegisterableChanged(isOK); });
}

void TransferRegisterWindow::Register() {
    const std::string pass = View().inputFieldPass->Text();
    const auto pack = std::make_shared<ApiTransferRegister>(pass);
    // The password is copied so that the next window shows what was sent, even if the field is
    // edited meanwhile. The reference is tested when the answer arrives, and an answer for a
    // window that is gone is dropped.
    pack->SetResponseCallBack([self = Ref(this), pass](const auto& answer) {
        if (self) {
            self->OnAnswer(answer.transfer_register_add, pass);
        }
    });
    ApiManagerCache::Instance()->Request(pack);
}

void TransferRegisterWindow::OnAnswer(const TransferRegisterAdd& answer, const std::string& pass) {
    // A refusal shows the server's own message and leaves this window open with its entries.
    if (!answer.result) {
        return FlexibleTextUtil::Text("パスワード登録失敗", answer.message, ButtonType::NO);
    }
    const std::shared_ptr<UserInfo> user = StoredUserInfo();
    const auto keepsake =
        std::make_shared<TransferScreenShotPassWindowPara>(user ? user->crypted_user_id : "", pass);
    // This must be read before TransferDo runs on the record below, so that it reflects the state
    // before this registration. The server's message then serves as the reward text, copied
    // because it is shown after the answer is gone.
    if (!user || !user->is_transfer_set) {
        keepsake->OnClose = [reward = answer.message] {
            FlexibleTextUtil::Text("引き継ぎ設定報酬", reward, ButtonType::NO);
        };
    }
    if (user) {
        user->TransferDo();
    }
    CloseWindow();
    baseUIManager->Open<TransferScreenShotPassWindow>(keepsake);
}

}  // namespace Ovlo
