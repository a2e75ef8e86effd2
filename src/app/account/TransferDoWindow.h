#pragma once

#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/InputFieldExtension.h"

namespace Ovlo {

struct TransferDoWindowPara : WindowParameter {};

class TransferDoWindowModel : public WindowModelBase {
public:
    /// Both entries were valid when their editing last ended.
    const ReactiveProperty<bool>& IsNormalValue() const { return isNormalValue; }
    void ChangeInputCryptUserId(bool isOK);
    void ChangeInputPass(bool isOK);

private:
    void AllCheckInputValue() { isNormalValue.Set(isCryptUserIdOK && isPassOK); }

    ReactiveProperty<bool> isNormalValue;
    bool isCryptUserIdOK = false;
    bool isPassOK = false;
};

class TransferDoWindowView : public WindowViewBase {
public:
    NoParameterDel OnRegisterListener;
    Ref<InputFieldExtension> inputFieldCryptUserId;
    Ref<InputFieldExtension> inputFieldPass;

    void OnRegisterableChanged(bool isOK) { buttonRegister->interactable = isOK; }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonRegister;

    OVLO_DESCRIBE(TransferDoWindowView, (WindowViewBase), buttonRegister, inputFieldCryptUserId,
                  inputFieldPass)
};

/// Takes an account over from another device, by its user id and password. It opens on the title,
/// where no server has been chosen yet.
class TransferDoWindow : public Window<TransferDoWindowView, TransferDoWindowPara> {
protected:
    void SettingView() override;
    void SettingModel() override;

private:
    void Transfer();

    TransferDoWindowModel model;

    OVLO_DESCRIBE(TransferDoWindow, (WindowBase))
};

}  // namespace Ovlo
