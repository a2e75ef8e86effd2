/*
 * Declares the options window and a view that turns clicks into callbacks. Four entries are
 * OnClick methods named in the description macro, while the licence button is a field whose
 * handler is added in OnCreated.
 */
#pragma once

#include "app/menu/HubWindow.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

class OptionWindowView : public WindowViewBase {
public:
    // The callbacks are assigned in OptionWindow::SettingView, which has to happen before a click
    // calls them.
    NoParameterDel OnSoundEvent;
    NoParameterDel OnLocalPushEvent;
    NoParameterDel OnCreditEvent;
    NoParameterDel OnTermsEvent;
    NoParameterDel OnLicenseListener;

    void OnClick_Sound() { OnSoundEvent(); }
    void OnClick_LocalPush() { OnLocalPushEvent(); }
    void OnClick_Credit() { OnCreditEvent(); }
    void OnClick_Terms() { OnTermsEvent(); }

protected:
    void OnCreated() override;

private:
    Ref<ButtonExtension> buttonLisence;

    OVLO_DESCRIBE(OptionWindowView, (WindowViewBase), buttonLisence, OnClick_Sound,
                  OnClick_LocalPush, OnClick_Credit, OnClick_Terms)
};

/// The way to the settings, the credits and the legal pages.
class OptionWindow : public Window<OptionWindowView, WindowParameter, HubWindow> {
protected:
    void SettingView() override;

private:
    void OnSettingSound();
    void OnSettingLocalPush();
    void OnCredit();
    void OnTerms();
    void OnLisence();

    OVLO_DESCRIBE(OptionWindow, (WindowBase))
};

}  // namespace Ovlo
