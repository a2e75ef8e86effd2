#pragma once

#include "ui/dialogs/YesNoWindow.h"

namespace Ovlo {

struct TermsOfServiceWindowPara : YesNoWindowPara {
    explicit TermsOfServiceWindowPara(NoParameterDel positive = nullptr,
                                      NoParameterDel negative = nullptr, bool reTerms = false);

    /// The terms have changed since the player last accepted them.
    bool reTerms;
};

class TermsOfServiceWindowView : public YesNoWindowView {
public:
    NoParameterDel termsOfSerciceListener;

    void EnableReTermsChanged(bool isShown) { textReTerms->SetActive(isShown); }
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonTermsOfService;
    Ref<Label> textReTerms;

    OVLO_DESCRIBE(TermsOfServiceWindowView, (YesNoWindowView), buttonTermsOfService, textReTerms)
};

/// Asks the player to accept the terms of service, which open above it for reading.
class TermsOfServiceWindow
    : public Window<TermsOfServiceWindowView, TermsOfServiceWindowPara, YesNoWindow> {
protected:
    void SettingView() override;

    OVLO_DESCRIBE(TermsOfServiceWindow, (WindowBase))
};

}  // namespace Ovlo
