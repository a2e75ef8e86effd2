/*
 * Declares the help window, whose view forwards clicks to callbacks that the window fills in. The
 * title comes from the opener.
 */
#pragma once

#include "app/menu/HubWindow.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct HelpWindowPara : WindowParameter {
    explicit HelpWindowPara(std::string title = "") : Title(std::move(title)) {}

    std::string Title;
};

class HelpWindowView : public WindowViewBase {
public:
    // Both are assigned in HelpWindow::SettingView, which has to happen before the first click.
    NoParameterDel OnHelpEvent;
    NoParameterDel OnContackEvent;

    // Listed by name in OVLO_DESCRIBE below, whereas buttonMail gets its handler in code, so a
    // rename has to cover both places.
    void OnClick_Help() { OnHelpEvent(); }
    void EnableMail(bool isEnable) { buttonMail->SetActive(isEnable); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    OptionalRef<Label> m_TxtTitle;
    Ref<ButtonExtension> buttonMail;

    OVLO_DESCRIBE(HelpWindowView, (WindowViewBase), m_TxtTitle, buttonMail, OnClick_Help)
};

/// The way to the help page, and to the contact page in the device's browser.
class HelpWindow : public Window<HelpWindowView, HelpWindowPara, HubWindow> {
protected:
    void SettingView() override;

private:
    void OnHelp();
    static void OnContact();

    OVLO_DESCRIBE(HelpWindow, (WindowBase))
};

}  // namespace Ovlo
