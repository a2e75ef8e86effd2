/*
 * Checks the tutorial at two levels. `TutorialTest` works the command runner, the balloon window
 * and the birthday reply by themselves, and notes events in one string, so that a single
 * comparison checks both what happened and in which order. `TutorialScriptTest` plays parts of the
 * whole tutorial and spoils stored data between them, which works only if the parts run in their
 * order: register, name, birthday, home.
 */
#include <gmock/gmock.h>

#include "engine/data/Record.h"
#include "field/tutorial/TextBalloonWindow.h"
#include "field/tutorial/TutorialCommandPractitioner.h"
#include "field/tutorial/TutorialTexts.h"
#include "foundation/AppServerTimer.h"
#include "foundation/DateUtils.h"
#include "model/master/MasterData.h"
#include "model/player/UserInfo.h"
#include "support/PlayTest.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

using testing::StartsWith;

class TutorialTest : public WindowTest {
protected:
    /// A button in the middle of the screen, behind any balloon, that notes its clicks.
    void AddButton(const std::string& name) {
        const Ref<GameObject> button = Build("{size: 200, components: [Graphic, ButtonExtension]}");
        button->SetParent(windows->CanvasDic(UICanvas::Middle));
        button->GetComponent<ButtonExtension>()->OnClick.AddListener(
            [this, name] { heard += name + " "; });
    }

    void ShowBalloon(const std::string& json) {
        // Closes the balloon of the step before, so that one test can show several in turn.
        windows->Close<TextBalloonWindow>();
        const auto command = FromJson<TextWindowCommandParam>(json).value();
        windows->Open<TextBalloonWindow>(std::make_shared<TextBalloonWindowPara>(command))
            ->OnTapListener([this] { heard += "balloon "; });
        Step();
    }

    // Notes the label at once and its end a frame later, so a routine that is stopped in between
    // leaves no "ends". The label is taken by value because the coroutine outlives the call.
    Routine Linger(std::string label) {
        heard += label;
        co_await NextFrame();
        heard += "(" + label + " ends)";
    }

    std::string heard;
};

TEST_F(TutorialTest, StartingAStepStopsTheOneBeforeAndAnUnknownOneChangesNothing) {
    TutorialCommandPractitioner runner;
    runner.OnFinishListener = [this] { heard += "!"; };
    for (const auto& [label, phase] : {std::pair{"a", 1}, {"b", -1}, {"c", 4}}) {
        runner.Add({label, phase, [this, name = label](TutorialCommandPractitioner& self) {
                        self.nowRoutine = windows->StartRoutine(Linger(name));
                    }});
    }
    // Starts a, then c by its phase, then b by its label; "z" and phase 0 match nothing and must
    // leave b running. After two frames b alone has reached its end.
    runner.CommandNext();
    runner.CommandPhase(4);
    runner.CommandLavel("b");
    runner.CommandLavel("z");
    runner.CommandPhase(0);
    Step(2);
    EXPECT_EQ(heard, "acb(b ends)");

    heard.clear();
    // From b, the next command is c. The two calls past the last command each report the finish
    // and start nothing.
    runner.CommandNext();
    runner.CommandNext();
    runner.CommandNext();
    EXPECT_EQ(heard, "c!!");
    // c stands at index 2, so it is over index 1 but not over 2: the answer is true once the given
    // index reaches the command's own. An unknown label gives false.
    EXPECT_FALSE(runner.IsCommandOverIndex(1, "c"));
    EXPECT_TRUE(runner.IsCommandOverIndex(2, "c"));
    EXPECT_FALSE(runner.IsCommandOverIndex(9, "z"));
    EXPECT_EQ(runner.FindMaxPhase(), 4);
}

TEST_F(TutorialTest, AGuidedTapReachesOnlyTheNearestTargetAndCountsOnlyWhenThereIsOne) {
    // Touch is enabled but no button lies behind the click area yet, so the press must not count.
    ShowBalloon(R"({"click": {"isTouchEnable": true, "size": {"x": 100, "y": 100}}})");
    Press("imageClickArea");
    EXPECT_EQ(heard, "");

    AddButton("far");
    AddButton("near");
    Step();
    Press("imageClickArea");
    // The button added later is the nearer one. The balloon's listener is heard before the click
    // is passed on, and "far" gets nothing.
    EXPECT_EQ(heard, "balloon near ");

    heard.clear();
    // Without `isTouchEnable` the same press is ignored, although both buttons still lie there.
    ShowBalloon(R"({"click": {"size": {"x": 100, "y": 100}}})");
    Press("imageClickArea");
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(windows->Owner().FindDescendant("imageFinger")->ActiveSelf());

    ShowBalloon(R"({"isButton": true})");
    Press("buttonTap");
    EXPECT_EQ(heard, "balloon ");
}

TEST_F(TutorialTest, TheReplyToABirthdayGoesByTheDaysUntilIt) {
    // Starting after February keeps the month and day the same in leap years: 90 days on is 31
    // May, 301 days on is 28 December. At 15:00 a birthday of today still counts as today.
    AppServerTimer::Instance()->UpdateServerDate(DateTime(DateTime::Now().Year(), 3, 2, 15));
    const std::pair<int, const char*> cases[] = {
        {0, "お誕生日、今日"}, {1, "もうちょっと"}, {90, "もうちょっと"}, {91, "結構先"},
        {300, "結構先"},       {301, "もう過ぎ"},   {-1, "もう過ぎ"}};
    for (const auto& [days, reply] : cases) {
        const std::string birthday = DateUtils::GetCurrentTime().AddDays(days).ToString("MM-dd");
        EXPECT_THAT(TutorialTexts::BirthdayReply(birthday).value(), StartsWith(reply)) << birthday;
    }
}

class TutorialScriptTest : public PlayTest {
protected:
    void Include(const std::string& part) {
        Play("include " + SourceFolder() + "/tests/scenarios/lib/tutorial/" + part + ".play");
    }
};

TEST_F(TutorialScriptTest, AnUnreadableTextLeadsBackToTheTitle) {
    Include("register");
    // Spoiled after registering but before the part that shows it. A lone brace cannot be parsed.
    Stored<TutorialTextMasterDataList>()->list.at(1).text = "{";
    Include("name");
    Play("wait \"読み取りに失敗\"\ntap BtnOK\nwait TitleMainWindow/BtnTap");
}

TEST_F(TutorialScriptTest, ABirthdayThatIsNoDateIsAskedForAgain) {
    Include("register");
    Include("name");
    Play("wait \"すてきな\"");
    // Keeping it a secret leaves the stored text as it is.
    StoredUserInfo()->birthday = "someday";
    Play("tap buttonTap\ntap \"ひみつにする\"\ntap \"はい\"\nsent user/birthday/update");
    Include("birthday");
    Include("go_home");
}

}  // namespace
}  // namespace Ovlo
