/*
 * Follows windows and dialogs through opening, closing, standing by and coming back, with and
 * without animations and fades. Diary windows write each hook and callback into one shared string,
 * marked with the state of the screen and of input at that moment. OpenDiary empties that string
 * before a window opens, and Settle marks where time starts to run, then takes the text out, so
 * that each phase is compared alone. The dialog tests collect callbacks in strings of their own.
 */
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentType.h"
#include "support/WindowTest.h"
#include "ui/dialogs/FlexibleTextWindow.h"
#include "ui/dialogs/ShowEffectWindow.h"
#include "ui/dialogs/TextWindow.h"

namespace Ovlo {
namespace {

/// Each entry is marked "#" if the screen was black, and "!" if input was barred.
std::string diary;

void Note(const std::string& what) {
    const Ref<BaseUIManager> windows = BaseUIManager::Instance();
    const Ref<GameObject> barrier = windows->Owner().FindDescendant("ForbidAllUIInput");
    const Ref<Image> cover = windows->Owner().FindDescendant("fadeImage")->GetComponent<Image>();
    // "#" needs the cover at full opacity as well as IsBlack, so a screen that is still darkening
    // gets no mark.
    diary += what + (windows->IsBlack() && cover->color.a == 1 ? "#" : "") +
             (barrier->GetComponent<Graphic>()->raycastTarget ? "! " : " ");
}

class DiaryWindow : public WindowBase {
    void SettingView() override { Note("View"); }
    void SettingModel() override { Note("Model"); }
    void OnOpenBeforeAni(WindowParameter&) override { Note("Before"); }
    void OnOpenAniEnd(WindowParameter&) override { Note("End"); }
    void OnReopenBeforeAni(WindowParameter&) override { Note("ReBefore"); }
    void OnReopenAniEnd(WindowParameter&) override { Note("ReEnd"); }
    void OnCloseBeforeAni() override { Note("CloseBefore"); }
    void OnCloseAniEnd() override { Note("CloseEnd"); }
    // Lets a test see which window the back key reaches, because that window closes.
    void OnDeviceBackButton() override { CloseWindow(); }

    OVLO_DESCRIBE(DiaryWindow, (WindowBase))
};

const RegisterComponents<DiaryWindow> registered;

class WindowLife : public WindowTest {
protected:
    // Callbacks of the parameter are noted with "p." in front, which tells them from the window's
    // own hooks. They must be set before OpenWindow, since without animation or fade they run
    // inside that call.
    Ref<WindowBase> OpenDiary(bool animates, bool fades) {
        diary.clear();
        const auto p = std::make_shared<WindowParameter>(animates);
        p->IsOpenCloseAniWithFade = fades;
        p->OnOpen = [] { Note("p.Open"); };
        p->OnOpenAniEnd = [] { Note("p.End"); };
        p->OnClose = [] { Note("p.Close"); };
        p->OnCloseAniEnd = [] { Note("p.CloseEnd"); };
        const Ref<WindowBase> window =
            Build("{use: ui/parts/Window, components: [DiaryWindow, WindowViewBase]}",
                  windows->CanvasDic(UICanvas::Middle))
                ->GetComponent<WindowBase>();
        window->OpenWindow(p);
        return window;
    }

    /// What has happened at once, then "/", then what follows in time.
    std::string Settle() {
        // Written before any time passes: words to its left came from the call itself, words to
        // its right from later frames.
        diary += "/ ";
        RunFor(1);
        // Leaves the diary empty, so the next Settle returns only what happened after this one.
        return std::exchange(diary, {});
    }
};

TEST_F(WindowLife, HooksRunInOrderInEveryMode) {
    struct Mode {
        bool animates, fades;
        std::string open, close, reopen;
    };
    // Without animation or fade everything happens inside the call. With animation the end hooks
    // wait, and input is still barred when those of opening and reopening run. With a fade, View
    // and Model come at once, the Before hooks wait for black, and the End hooks come after the
    // screen has cleared. Reopening runs neither View and Model nor the parameter's callbacks.
    const Mode modes[] = {
        {false, false, "View Model Before p.Open End p.End / ",
         "CloseBefore p.Close CloseEnd p.CloseEnd / ", "ReBefore ReEnd / "},
        {true, false, "View Model Before p.Open / End! p.End! ",
         "CloseBefore p.Close / CloseEnd p.CloseEnd ", "ReBefore / ReEnd! "},
        {false, true, "View Model / Before# p.Open# End p.End ",
         "/ CloseBefore# p.Close# CloseEnd p.CloseEnd ", "/ ReBefore# ReEnd "},
    };
    for (const Mode& mode : modes) {
        const Ref<WindowBase> window = OpenDiary(mode.animates, mode.fades);
        EXPECT_EQ(Settle(), mode.open);

        window->CloseWindowAndSetStandBy();
        EXPECT_EQ(Settle(), mode.close);
        EXPECT_TRUE(windows->NowOpenWindows().empty());
        // Standing by takes the window off the open list but keeps the same object alive for the
        // reopening.
        EXPECT_EQ(windows->GetStanbyWindow(), window);

        windows->SetActiveOpenStandByWindow();
        windows->OpenStanByWindow(false);
        EXPECT_EQ(Settle(), mode.reopen);
        // The closing animation must leave no shrunken content behind when the window is shown
        // again.
        EXPECT_EQ(window->Owner().FindChild("content")->scale, Vec2(1));

        // Told twice, it closes once.
        window->CloseWindow();
        // In the animated and fading modes the first close is still under way here, and a second
        // run of the hooks would show up as extra words.
        window->CloseWindow();
        EXPECT_EQ(Settle(), mode.close);
        // The window is destroyed, and nothing left over, such as a cover or a barrier, catches a
        // pointer in the middle of the screen.
        EXPECT_FALSE(window || windows->IsBlack() || EventSystem::Raycast({375, 667}));
    }
}

TEST_F(WindowLife, ACloseIsRefusedWhileTheOpenAnimationPlays) {
    const Ref<WindowBase> window = OpenDiary(true, false);
    window->CloseWindow();
    Settle();
    // A full second has passed, so the early close was dropped and not merely put off until the
    // animation ended.
    ASSERT_TRUE(window->IsOpen());
    window->ForceCutAni();
    window->CloseWindow();
    // No frame runs between the close and this check, so IsOpen has to turn false within the call.
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowLife, AFadeCanLeaveTheScreenBlackAndAnErrorStillTakesTaps) {
    const Ref<WindowBase> window = OpenDiary(false, true);
    Settle();
    window->CancelAutoFedeout();
    window->CloseWindow();
    // Compare the fading mode of the table above, where both CloseEnd entries have no "#": here
    // the cover stays after the window has gone.
    EXPECT_EQ(Settle(), "/ CloseBefore# p.Close# CloseEnd# p.CloseEnd# ");

    windows->ShowLoadingIcon(true);
    FlexibleTextUtil::TextError(
        "", "", 3, [] { Note("retry"); }, [] { Note("title"); });
    Step();
    // The press has to get through although the screen is black and the loading icon is on.
    Press("buttonPositive");
    EXPECT_EQ(diary, "retry# ");
}

TEST_F(WindowLife, ANewerFadeSilencesTheOlderAndACoveredScreenIsBlackAtOnce) {
    std::string ends;
    const auto note = [&ends](const char* what) { return [&ends, what] { ends += what; }; };
    // Each fade is a frame old when the next one comes.
    windows->FadeIn(note("in "));
    Step();
    // Replaces a fade that has begun but not finished, so "in " must never be written, just as
    // "out " is lost to the FadeIn that follows.
    windows->FadeOut(note("out "));
    Step();
    windows->FadeIn(note("black "));
    // No frame has run since that FadeIn, so its callback came from inside the call.
    EXPECT_EQ(ends, "black ") << "the cover was shown, so nothing had to darken";
    windows->FadeOut(note("clear "));
    RunFor(3);

    EXPECT_EQ(ends, "black clear ");
    EXPECT_FALSE(windows->IsBlack());
    EXPECT_FALSE(windows->IsInFade());
}

TEST_F(WindowLife, StandByWindowsComeBackLastFirstAndOnlyWhenAskedFor) {
    const auto ask = [&] { return windows->Open<TextWindow>(); };
    const Ref<TextWindow> first = ask();
    EXPECT_FALSE(ask()) << "one of a kind at a time";
    first->CloseWindowAndSetStandBy();
    const Ref<TextWindow> second = ask();
    // Sends the open second window to stand by after the first. Were it still open, the next ask
    // would return null.
    windows->CloseStandbyAll<TextWindow>();
    ask()->CloseWindow();
    // A third window has just closed, yet nothing came back, because no one has asked for standing
    // windows to return.
    EXPECT_FALSE(windows->GetWindow<TextWindow>());

    windows->SetActiveOpenStandByWindow();
    ask()->CloseWindow();
    // With the return switched on, closing the fourth window brings back the second, the last to
    // stand by, and not the first.
    EXPECT_EQ(windows->GetWindow<TextWindow>(), second);
    windows->ClearStandByWindow();
    Step();
    // The first window never came back, so clearing the stand-by windows is what destroyed it.
    EXPECT_FALSE(first);
    EXPECT_FALSE(windows->Open("textwindow"));
}

TEST_F(WindowLife, ADialogsActionRunsOnceItHasGoneSoItMayOpenTheSameDialog) {
    std::string chosen;
    // Opens a TextWindow from the action of a TextWindow. As only one of a kind may be open, this
    // works only when the asking dialog has already gone; otherwise there would be no BtnOK to
    // press.
    const auto notice = [&] {
        windows->Open<TextWindow>(
            std::make_shared<TextWindowPara>(TextWindowType::OK, "", [&] { chosen += "ok "; }));
    };
    const auto p = std::make_shared<TextWindowPara>(TextWindowType::YesNo, "", notice, nullptr);
    p->OnCloseAniEnd = [&] { chosen += "closed "; };
    windows->Open<TextWindow>(p);
    Step();
    Press("BtnYes");
    Press("BtnOK");
    EXPECT_EQ(chosen, "closed ok ");
}

TEST_F(WindowLife, NoticesInTurnWaitForTheOneInFrontAndShowOnceEach) {
    std::string shown;
    const auto notice = [&](const std::string& name) {
        const auto p = std::make_shared<TextWindowPara>(TextWindowType::OK, name);
        p->OnOpen = [&shown, name] { shown += name + " "; };
        return p;
    };
    windows->Open<TextWindow>(notice("first"));
    windows->OpenInTurn<TextWindow>(notice("second"));
    windows->OpenInTurn<TextWindow>(notice("third"));
    // A plain Open does not queue: while a dialog of this kind is open it returns null, and its
    // name never appears below.
    EXPECT_FALSE(windows->Open<TextWindow>(notice("dropped")));
    EXPECT_EQ(shown, "first ");
    // The first press closes "first" and lets "second" in, the next one lets "third" in, and the
    // last finds the queue empty, so the text stays the same.
    for (const char* expected : {"first second ", "first second third ", "first second third "}) {
        Step();
        Press("BtnOK");
        EXPECT_EQ(shown, expected);
    }
    EXPECT_FALSE(windows->GetWindow<TextWindow>());
}

TEST_F(WindowLife, AWindowThatLacksAPartOfItsTemplateIsNeitherOpenNorInTheWay) {
    // Stays open throughout, which is why the count of open windows in the loop is one and not
    // zero.
    const Ref<WindowBase> whole = OpenDiary(false, false);
    for (const char* yaml : {
             "{use: ui/parts/Window, components: [DiaryWindow]}",
             "{components: [DiaryWindow, WindowViewBase]}",
             "{components: [DiaryWindow, WindowViewBase], children: [{name: content}]}",
             "{components: [DiaryWindow, WindowViewBase],"
             " children: [{name: content, components: [Animator]}]}",
         }) {
        SCOPED_TRACE(yaml);
        const Ref<WindowBase> window =
            Build(yaml, windows->CanvasDic(UICanvas::Middle))->GetComponent<WindowBase>();
        // Guard turns the failure into a recorded fault, so the loop goes on. TakeFaults then has
        // to find exactly one for each template.
        Log::Guard([&] { window->OpenWindow(nullptr); });
        EXPECT_EQ(TakeFaults().size(), 1u);
        EXPECT_EQ(windows->NowOpenWindows().size(), 1u);
        Step();
        EXPECT_FALSE(window);
    }
    // A broken window left on the open list would take the back key in place of the whole one.
    windows->ActionOnBackButon();
    EXPECT_FALSE(whole->IsOpen()) << "the back key goes to the whole window";
}

TEST_F(WindowLife, OnlyErrorsOfOursShowTheirCode) {
    // The sign does not decide it: -1 is shown and 0 is not. 99990 and 99991 pin the upper edge.
    for (const auto& [code, isShown] :
         {std::pair{0, false}, {-1, true}, {99990, true}, {99991, false}}) {
        FlexibleTextUtil::TextError("", "", code, nullptr);
        const Ref<ErrorTextWindow> dialog = windows->GetWindow<ErrorTextWindow>();
        EXPECT_EQ(dialog->Owner().FindDescendant("textErrorCode")->ActiveSelf(), isShown) << code;
        // Closed in each round so that GetWindow finds the dialog of the next code and not this
        // one.
        dialog->CloseWindow();
    }
}

TEST_F(WindowLife, AnEffectThatThePoolLacksClosesItsWindowAtOnce) {
    const auto p = std::make_shared<ShowEffecWindowPara>(std::make_shared<UIEffectParameter>());
    std::string called;
    p->Parameter->CallbackOnAniEnd = [&] { called += "effect"; };
    p->OnCloseAniEnd = [&] { called += "closed"; };
    windows->Open<ShowEffectWindow>(p);
    // No frame has run since Open, and the effect's own callback is left out because no effect
    // ever played.
    EXPECT_EQ(called, "closed");
}

}  // namespace
}  // namespace Ovlo
