/*
 * Lets the player pick a month and a day, or skip, and has the choice confirmed before it is sent.
 * A pick travels from the dropdown through the view's listener into the model, whose subscription
 * sets the dropdown in turn. The OK and skip buttons both end in ConfirmEntry, with packs that
 * differ in whether they carry a date. Success clears the stand-by stack.
 */
#include "app/account/BirthdayUpdateWindow.h"

#include "app/account/EntryConfirmation.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/DateUtils.h"
#include "server/ApiMessage.h"
#include "server/endpoints/UserEndpoints.h"

namespace Ovlo {

const RegisterComponents<BirthdayUpdateWindow, BirthdayUpdateWindowView> registered;

namespace {

constexpr int MONTHS = 12;
constexpr int MOST_DAYS = 31;

// Entry i shows the number i + 1. The listeners' + 1 and the view's - 1 both rely on this, so a
// list that starts elsewhere would shift every pick.
void OfferNumbersUpTo(int last, Dropdown& picker) {
    picker.options.clear();
    for (int number = 1; number <= last; ++number) {
        picker.options.push_back(std::to_string(number));
    }
    picker.ClearCaption();
}

}  // namespace

BirthdayUpdateWindowPara::BirthdayUpdateWindowPara() {
    PositiveButtonTextChanged("OK");
    NegativeButtonTextChanged("やめる");
}

void BirthdayUpdateWindowView::OnOpenBeforAni(WindowParameter& p) {
    YesNoWindowView::OnOpenBeforAni(p);
    OfferNumbersUpTo(MONTHS, *dropDownMonth);
    // The day list does not follow the month, so a pair such as 2 and 30 can be picked; the check
    // waits until ConfirmBirthday.
    OfferNumbersUpTo(MOST_DAYS, *dropDownDay);
    dropDownMonth->onValueChanged.AddListener([this](int i) { dropdownMonthListener(i + 1); });
    dropDownDay->onValueChanged.AddListener([this](int i) { dropdownDayListener(i + 1); });
    buttonSkip->OnClick.AddListener([this] { skipListener(); });
}

void BirthdayUpdateWindow::SettingView() {
    YesNoWindow::SettingView();
    BirthdayUpdateWindowView& view = View();
    view.dropdownMonthListener = [this](int month) { modelBirth.MonthChanged(month); };
    view.dropdownDayListener = [this](int day) { modelBirth.DayChanged(day); };
    view.positiveListener = [this] { ConfirmBirthday(); };
    view.skipListener = [this] { ConfirmSecret(); };
    view.negativeListener = &ApiMessage::TitleBackCall;
    // The tutorial would take a close for an answer.
    view.OnCloseEvent = nullptr;
}

void BirthdayUpdateWindow::SettingModel() {
    modelBirth.MonthNum().Subscribe(this, [this](int month) { View().MonthChanged(month); });
    modelBirth.DayNum().Subscribe(this, [this](int day) { View().DayChanged(day); });
}

// Reads the model, not the dropdowns. A date that fails the check ends here with a message:
// nothing is sent, and the window has not yet been set aside.
void BirthdayUpdateWindow::ConfirmBirthday() {
    const int month = modelBirth.MonthNum().Get();
    const int day = modelBirth.DayNum().Get();
    if (!DateUtils::ValidBirthDay(month, day)) {
        return FlexibleTextUtil::Text("誕生日入力エラー", "誕生日に問題があります", ButtonType::NO);
    }
    const auto pack = std::make_shared<ApiBirthdayUpdate>(month, day);
    const auto finish = WhileAlive([this] { baseUIManager->ClearStandByWindow(); });
    pack->SetResponseCallBack([finish](const auto& answer) {
        // The record takes the birthday from the server's answer, and does so before finish lets
        // the tutorial go on. This part does not touch the window, so it needs no WhileAlive.
        if (const auto user = StoredUserInfo()) {
            user->birthday = answer.user_update_birthday;
        }
        finish();
    });
    ConfirmEntry(*this, Format("{0}月{1}日\n生まれなんだ？", month, day), pack);
}

// Sends a pack built without month and day, and leaves the birthday in the stored record as it
// was.
void BirthdayUpdateWindow::ConfirmSecret() {
    const auto pack = std::make_shared<ApiBirthdayUpdate>();
    const auto finish = WhileAlive([this] { baseUIManager->ClearStandByWindow(); });
    pack->SetResponseCallBack([finish](const auto&) { finish(); });
    ConfirmEntry(*this, "ひみつなんだ？", pack);
}

}  // namespace Ovlo
