#pragma once

#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/InputFieldExtension.h"

namespace Ovlo {

struct TransferRegisterAdd;

/// The two entries of the password, as they were when their editing last ended.
class TransferRegisterWindowModel : public WindowModelBase {
public:
    /// Both are valid, and the same.
    const ReactiveProperty<bool>& IsNormalValue() const { return isNormalValue; }
    void ChangeInputText(bool isOK, std::string text);
    void ChangeInputReText(bool isOK, std::string text);

private:
    void InputCheck();

    ReactiveProperty<bool> isNormalValue;
    bool isInputValueSuccess = false;
    bool isInputValueReSuccess = false;
    std::string inputStrSuccess;
    std::string inputStrReSuccess;
};

class TransferRegisterWindowView : public WindowViewBase {
public:
    NoParameterDel OnRegisterListener;
    Ref<InputFieldExtension> inputFieldPass;
    Ref<InputFieldExtension> inputFieldRePass;

    void OnRegisterableChanged(bool isOK) { buttonRegister->interactable = isOK; }
    void OnTopMessageChanged(std::string text) { textTopMessage->text = std::move(text); }
    void OnButtonMsgChanged(std::string text) { textButtonMsg->text = std::move(text); }
    void OnInputFieldChanged(std::string_view text) { inputFieldPass->SetText(text); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonRegister;
    Ref<Label> textTopMessage;
    Ref<Label> textButtonMsg;

    OVLO_DESCRIBE(TransferRegisterWindowView, (WindowViewBase), buttonRegister, inputFieldPass,
                  inputFieldRePass, textTopMessage, textButtonMsg)
};

/// Sets or changes the password with which another device can take the account over. The first
/// one earns a reward.
class TransferRegisterWindow : public Window<TransferRegisterWindowView> {
protected:
    void SettingView() override;
    void SettingModel() override;

private:
    void Register();
    void OnAnswer(const TransferRegisterAdd& answer, const std::string& pass);

    TransferRegisterWindowModel model;

    OVLO_DESCRIBE(TransferRegisterWindow, (WindowBase))
};

}  // namespace Ovlo
