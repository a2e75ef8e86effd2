/*
 * Declares the birthday window with its parameter, model and view. The model holds the chosen
 * month and day, the view turns them into dropdown positions, and the window joins the two by
 * filling the view's listeners and subscribing to the model.
 */
#pragma once

#include "engine/widgets/Dropdown.h"
#include "ui/dialogs/YesNoWindow.h"

namespace Ovlo {

struct BirthdayUpdateWindowPara : YesNoWindowPara {
    BirthdayUpdateWindowPara();
};

// Holds calendar numbers counted from 1, not dropdown positions. Both start at 1, so an untouched
// model means 1 January. It accepts any pair; the window checks the date when the player confirms.
class BirthdayUpdateWindowModel : public WindowModelBase {
public:
    const ReactiveProperty<int>& MonthNum() const { return monthNum; }
    const ReactiveProperty<int>& DayNum() const { return dayNum; }
    void MonthChanged(int month) { monthNum.Set(month); }
    void DayChanged(int day) { dayNum.Set(day); }

private:
    ReactiveProperty<int> monthNum = 1;
    ReactiveProperty<int> dayNum = 1;
};

class BirthdayUpdateWindowView : public YesNoWindowView {
public:
    // The window fills these three in SettingView; the widgets' handlers call them without a test.
    ParameterDel<int> dropdownMonthListener;
    ParameterDel<int> dropdownDayListener;
    NoParameterDel skipListener;

    // Positions count from 0: month 5 selects entry 4.
    void MonthChanged(int month) { dropDownMonth->SetValue(month - 1); }
    void DayChanged(int day) { dropDownDay->SetValue(day - 1); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<ButtonExtension> buttonSkip;
    Ref<Dropdown> dropDownMonth;
    Ref<Dropdown> dropDownDay;

    OVLO_DESCRIBE(BirthdayUpdateWindowView, (YesNoWindowView), buttonSkip, dropDownMonth,
                  dropDownDay)
};

/// The tutorial's question about the month and day of birth, which the player may keep a secret.
/// Giving up leads to the title.
class BirthdayUpdateWindow
    : public Window<BirthdayUpdateWindowView, BirthdayUpdateWindowPara, YesNoWindow> {
protected:
    void SettingView() override;
    void SettingModel() override;

private:
    void ConfirmBirthday();
    void ConfirmSecret();

    BirthdayUpdateWindowModel modelBirth;

    OVLO_DESCRIBE(BirthdayUpdateWindow, (WindowBase))
};

}  // namespace Ovlo
