#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/dialogs/FlexibleTextUtil.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct YesNoWindowPara : WindowParameter {
    static constexpr const char* YES = "はい";
    static constexpr const char* NO = "もどる";

    YesNoWindowPara() = default;
    YesNoWindowPara(ButtonType type, NoParameterDel positiveDel, NoParameterDel negativeDel)
        : type(type), positiveDel(positiveDel), negativeDel(negativeDel) {}

    void PositiveButtonTextChanged(std::string text) { textPositive = std::move(text); }
    void NegativeButtonTextChanged(std::string text) { textNegative = std::move(text); }

    ButtonType type = ButtonType::YesNo;
    NoParameterDel positiveDel;
    NoParameterDel negativeDel;
    std::string textPositive = YES;
    std::string textNegative = NO;
};

class YesNoWindowView : public WindowViewBase {
public:
    NoParameterDel positiveListener;
    NoParameterDel negativeListener;

    void OnPositiveChanged(std::string text) { textPositive->text = std::move(text); }
    void OnNegativeChanged(std::string text) { textNegative->text = std::move(text); }
    void OnPositiveButtonEnabled(bool isShown) { buttonPositive->SetActive(isShown); }
    void OnNegativeButtonEnabled(bool isShown) { buttonNegative->SetActive(isShown); }

    void OnOpenBeforAni(WindowParameter& p) override;

protected:
    Ref<ButtonExtension> buttonPositive;
    Ref<ButtonExtension> buttonNegative;
    Ref<Label> textPositive;
    Ref<Label> textNegative;

    OVLO_DESCRIBE(YesNoWindowView, (WindowViewBase), buttonPositive, buttonNegative, textPositive,
                  textNegative)
};

/// Base of the dialogs with a positive and a negative button. The pressed button's action takes the
/// place of the parameter's `OnCloseAniEnd`, so it runs when the window has gone.
class YesNoWindow : public Window<YesNoWindowView, YesNoWindowPara> {
protected:
    void SettingView() override;
    void CloseWith(NoParameterDel action);

private:
    void SettingTextBaseView();

    OVLO_DESCRIBE(YesNoWindow, (WindowBase))
};

}  // namespace Ovlo
