/*
 * Plays through the name and birthday windows by tapping their widgets, and checks the question
 * shown, the JSON sent and the user info stored. Answers are queued with AnswerWith before the
 * taps that send a request. An entry window must stay open after a refusal and be destroyed after
 * success, which its Ref shows by turning false.
 */
#include "app/account/BirthdayUpdateWindow.h"
#include "app/account/NameUpdateWindow.h"
#include "model/player/ItemManager.h"
#include "server/ApiTest.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {
namespace {

/// The tutorial's two questions. It waits for each window to be destroyed, and for nothing else.
class EntryWindows : public ApiTest {
protected:
    EntryWindows() { ItemManager::Instance()->UpdateUserInfo(std::make_shared<UserInfo>()); }

    template <class T>
    Ref<T> Widget(std::string_view name) const {
        // Looks in the window opened last, so the same button name can mean the question first and
        // the entry window once the question is closed.
        return windows->NowOpenWindows().back()->Owner().FindDescendant(name)->GetComponent<T>();
    }

    void Click(std::string_view name) {
        Step();
        Tap(Widget<Selectable>(name)->Owner());
        Step(2);
    }

    std::string Asked() const { return Widget<Label>("textBody")->ShownText(); }
};

TEST_F(EntryWindows, TheNameComesBackUntilTheServerHasTakenItAsTyped) {
    const Ref<NameUpdateWindow> entry = windows->Open<NameUpdateWindow>();
    Click("buttonNameChange");
    // The name is still empty here, and confirming it must not close the window.
    ASSERT_TRUE(entry->IsOpen());

    Click("inputFieldName");
    Send({.type = InputEvent::Type::Text, .text = "<b>{0}ね😀 and more"});
    // The typed text is cut after 10 UTF-16 units: six for <b>{0}, one for ね, two for 😀 and one
    // for the space. The tag and the {0} must come through unchanged, although the name is put
    // into a question.
    const std::string name = "<b>{0}ね😀 ";
    Click("buttonNameChange");
    EXPECT_EQ(Asked(), "きみの名前は\n" + name + "\nっていうんだ？");
    Click("buttonNegative");
    EXPECT_EQ(Widget<InputField>("inputFieldName")->Text(), name);
    // Up to here the player has turned the question down, so no request may have left.
    EXPECT_TRUE(http->sent.empty());

    // The server refuses this attempt, so the name must not be stored and the entry window must
    // remain.
    AnswerWith(Envelope("{}", R"({"retry": 2})"));
    Click("buttonNameChange");
    Click("buttonPositive");
    Click("buttonNegative");
    ASSERT_TRUE(entry->IsOpen());
    EXPECT_EQ(StoredUserInfo()->name, "");

    AnswerWith(Envelope("{}"));
    // The name is not typed again: the field has kept it through the refusal.
    Click("buttonNameChange");
    Click("buttonPositive");
    EXPECT_EQ(Value::FromJson(SentJson()).value()["name"], Value(name));
    EXPECT_EQ(StoredUserInfo()->name, name);
    EXPECT_FALSE(entry);
}

TEST_F(EntryWindows, ABirthdayMustExistInALeapYear) {
    const Ref<BirthdayUpdateWindow> entry = windows->Open<BirthdayUpdateWindow>();
    Widget<Dropdown>("dropDownMonth")->SetValue(1);
    // Entries count from 0, so 1 is February and 29 is the 30th, a day that February lacks even in
    // a leap year.
    Widget<Dropdown>("dropDownDay")->SetValue(29);
    Click("buttonPositive");
    EXPECT_EQ(Asked(), "誕生日に問題があります");
    Click("buttonNegative");

    AnswerWith(Envelope(R"({"user_update_birthday": "02-29"})"));
    // Entry 28 is the 29th, which is accepted because the question has no year to check it
    // against.
    Widget<Dropdown>("dropDownDay")->SetValue(28);
    Click("buttonPositive");
    EXPECT_EQ(Asked(), "2月29日\n生まれなんだ？");
    Click("buttonPositive");
    EXPECT_EQ(SentJson(), R"({"month":2,"day":29})");
    EXPECT_EQ(StoredUserInfo()->birthday, "02-29");
    EXPECT_FALSE(entry);
}

TEST_F(EntryWindows, APickerIsBlankUntilPickedAndASecretSendsNothingOfIt) {
    const Ref<BirthdayUpdateWindow> entry = windows->Open<BirthdayUpdateWindow>();
    Click("dropDownMonth");
    EXPECT_EQ(Widget<Label>("captionText")->text, "");
    Tap(Widget<Dropdown>("dropDownMonth")
            ->Owner()
            .GetComponentsInChildren<Toggle>()
            .at(1)
            ->Owner());
    EXPECT_EQ(Widget<Label>("captionText")->text, "1");

    // The server's 00-00 stands for no birthday and must be stored as an empty string.
    AnswerWith(Envelope(R"({"user_update_birthday": "00-00"})"));
    Click("buttonSkip");
    Click("buttonPositive");
    // Zeros are sent although a month was picked above, so skipping discards the choice.
    EXPECT_EQ(SentJson(), R"({"month":0,"day":0})");
    EXPECT_EQ(StoredUserInfo()->birthday, "");
    EXPECT_FALSE(entry);
}

}  // namespace
}  // namespace Ovlo
