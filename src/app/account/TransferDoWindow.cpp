/*
 * Moves an account to this device. The two fields report their validity to the model, which
 * enables the button when both are good. A press then runs a fixed chain: the server switch, the
 * storage check, the request, the storing of the record and finally the success message, whose
 * closing also closes the window.
 */
#include "app/account/TransferDoWindow.h"

#include "app/account/AccountStorage.h"
#include "app/account/InputLimitations.h"
#include "engine/scene/ComponentType.h"
#include "server/ApiManager.h"
#include "server/ServerSwitching.h"
#include "server/endpoints/UserEndpoints.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

const RegisterComponents<TransferDoWindow, TransferDoWindowView> registered;

namespace {

constexpr const char* TEXT_SUCCESS =
    "引き継ぎに成功しました\nゲームの続きお楽しみください！\n\n"
    "※引き継ぎ元の端末では\nデータが削除されます";

}  // namespace

// Keeps the verdict on one field and recomputes the joint one, so a valid id with a password not
// yet entered still gives false.
void TransferDoWindowModel::ChangeInputCryptUserId(bool isOK) {
    isCryptUserIdOK = isOK;
    AllCheckInputValue();
}

void TransferDoWindowModel::ChangeInputPass(bool isOK) {
    isPassOK = isOK;
    AllCheckInputValue();
}

void TransferDoWindowView::OnOpenBeforAni(WindowParameter&) {
    buttonRegister->OnClick.AddListener([this] { OnRegisterListener(); });
}

void TransferDoWindow::SettingView() {
    WindowBase::SettingView();
    TransferDoWindowView& view = View();
    view.OnRegisterListener = [this] {
        // The request goes out from the switch's callback, so the server is settled first. The
        // player may have left by then, hence WhileAlive.
        ServerSwitching::Switch(WhileAlive([this] { Transfer(); }));
    };
    view.inputFieldCryptUserId->OnEndEditListener = [this](bool isOK, const std::string&) {
        model.ChangeInputCryptUserId(isOK);
    };
    view.inputFieldPass->OnEndEditListener = [this](bool isOK, const std::string&) {
        model.ChangeInputPass(isOK);
    };
    CryptUserIdLimitation().Limitation(*view.inputFieldCryptUserId);
    TransferRegisterLimitation::instance.Limitation(*view.inputFieldPass);
}

void TransferDoWindow::SettingModel() {
    model.IsNormalValue().Subscribe(this,
                                    [this](bool isOK) { View().OnRegisterableChanged(isOK); });
}

void TransferDoWindow::Transfer() {
    // Checked before anything is sent, as a transfer that could not be stored would strand the
    // account. With nullptr, closing the dialog triggers nothing further and the window stays for
    // another try.
    if (!AccountStorage::IsReady(nullptr)) {
        return;
    }
    const auto pack = std::make_shared<ApiTransferDo>(View().inputFieldCryptUserId->Text(),
                                                      View().inputFieldPass->Text());
    pack->SetResponseCallBack([close = WhileAlive([this] { CloseWindow(); })](const auto& answer) {
        if (answer.transfer_run) {
            // Success is announced only after the record is stored. The close callback is passed
            // along by value through both steps; a failed transfer does not use it, so the window
            // stays open.
            AccountStorage::Keep([close] {
                FlexibleTextUtil::Text("引き継ぎ成功", TEXT_SUCCESS, ButtonType::NO, close);
            });
        } else {
            FlexibleTextUtil::Text("引き継ぎ失敗", "引き継ぎに失敗しました", ButtonType::NO);
        }
    });
    ApiManagerCache::Instance()->Request(pack);
}

}  // namespace Ovlo
