#pragma once

#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/InputFieldExtension.h"

namespace Ovlo {

struct NameUpdateWindowPara : WindowParameter {};

class NameUpdateWindowView : public WindowViewBase {
public:
    static constexpr const char* TEXT_NORMAL_MESSAGE =
        "\n個人情報や公序良俗に反する\n内容は入力しないでください";
    static constexpr const char* TEXT_TUTORIAL_MESSAGE = "\n名前はあとから変更ができます";

    ParameterDel<std::string> OnNameUpdateListener;
    NoParameterDel OnBackListerner;
    Ref<InputFieldExtension> inputFieldName;

    void SetMessage(bool isTutorial);
    void ActiveButtonNameChange(bool isActive) { buttonNameChange->interactable = isActive; }
    void ActiveButtonAbort(bool isActive) { buttonAbort->interactable = isActive; }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonNameChange;
    Ref<ButtonExtension> buttonAbort;
    Ref<Label> message;

    OVLO_DESCRIBE(NameUpdateWindowView, (WindowViewBase), inputFieldName, buttonNameChange,
                  buttonAbort, message)
};

/// Asks for the player's name, which is sent exactly as typed. In the tutorial the name is read
/// back first, and giving up leads to the title; from the user page it is changed at once.
class NameUpdateWindow : public Window<NameUpdateWindowView, NameUpdateWindowPara> {
public:
    /// Ends when the window is not bound for the stand-by stack.
    virtual Routine WindowCloseCoroutine();

protected:
    void SettingView() override;

private:
    void ConfirmName(const std::string& name);
    void ChangeName(const std::string& name);

    OVLO_DESCRIBE(NameUpdateWindow, (WindowBase))
};

}  // namespace Ovlo
