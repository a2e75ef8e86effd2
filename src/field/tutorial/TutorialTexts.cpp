/*
 * Shows texts from the master table in a balloon and waits for its tap, and words the guide's
 * reply to a birthday. Both routines first let an open quit question end, then open the balloon
 * and wait on the shared flag that its tap sets. The second also has the guide act before and
 * after that wait.
 */
#include "field/tutorial/TutorialTexts.h"

#include "engine/data/Record.h"
#include "field/FieldUIManager.h"
#include "field/tutorial/CharaUpTutorialWindow.h"
#include "field/tutorial/TextBalloonWindow.h"
#include "foundation/DateUtils.h"
#include "model/master/MasterData.h"
#include "server/ApiMessage.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo::TutorialTexts {

namespace {

constexpr const char* TEXT_UNREADABLE =
    "チュートリアルデータの読み取りに失敗ため、タイトルに戻ります";
constexpr float ACTING_SECONDS = 0.5f;
constexpr int DAYS_IN_YEAR = 365;

/// Set by the balloon's tap. The balloon may outlive the routine that waits for it.
using TapFlag = std::shared_ptr<bool>;

/// A balloon over the question whether to quit would pass its tap on to that question's buttons.
Routine WaitForQuitQuestion() {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    // Input is allowed first, because a question that cannot be answered would keep this routine
    // waiting.
    windows->ForbidAllPlayerUIInput(false);
    co_await WaitWhile([&] { return bool(windows->GetWindow<TextQuitWindow>()); });
}

TapFlag OpenBalloon(TextID index, const std::string& body) {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    windows->Close<TextBalloonWindow>();
    const TapFlag isTapped = std::make_shared<bool>(false);
    const auto row = FindMaster<TutorialTextMasterDataList>(int(index));
    auto command = row ? FromJson<TextWindowCommandParam>(row->text) : std::nullopt;
    // With no row, or JSON that cannot be read, the player is told and the flag goes back unset,
    // so the routine that waits on it does not go on to its next step.
    if (!command) {
        windows->Tell(TEXT_UNREADABLE, &ApiMessage::TitleBackCall);
        return isTapped;
    }
    if (!body.empty()) {
        command->textParam.message = body;
    }
    windows->Open<TextBalloonWindow>(std::make_shared<TextBalloonWindowPara>(*command))
        ->OnTapListener([isTapped] { *isTapped = true; });
    return isTapped;
}

Routine CloseBalloon() {
    const Ref<TextBalloonWindow> balloon =
        FieldUIManager::Instance()->GetWindow<TextBalloonWindow>();
    balloon->CloseWindow();
    co_await WaitWhile([&] { return bool(balloon); });
}

Wait Act(std::string_view aniName) {
    if (const auto closeUp = FieldUIManager::Instance()->GetWindow<CharaUpTutorialWindow>()) {
        closeUp->PlayCharaQuestionAnime(aniName);
    }
    // The pause is kept even when no close-up is open to act in.
    return WaitForSecondsRealtime(ACTING_SECONDS);
}

}  // namespace

Routine OnTutoText(TextID index, std::string body, bool isAutoClose) {
    co_await WaitForQuitQuestion();
    const TapFlag isTapped = OpenBalloon(index, body);
    co_await WaitUntil([&] { return *isTapped; });
    if (isAutoClose) {
        co_await CloseBalloon();
    }
}

Routine OnTutoTextLumbix(TextID index, std::string openAniName, std::string tapAniName,
                         std::string body, bool isAutoClose) {
    co_await WaitForQuitQuestion();
    const TapFlag isTapped = OpenBalloon(index, body);
    co_await Act(openAniName);
    // A tap during the opening half second is already in the flag, and ends this wait at once.
    co_await WaitUntil([&] { return *isTapped; });
    co_await Act(tapAniName);
    if (isAutoClose) {
        co_await CloseBalloon();
    }
}

std::optional<std::string> BirthdayReply(std::string_view birthday) {
    if (birthday.empty()) {
        return "ひみつなんだー！\nわかったよ！";
    }
    DateTime date;
    if (!DateUtils::RelativeLeapYearDaysConvert(birthday, date)) {
        return std::nullopt;
    }
    const int fromToday = (date - DateUtils::GetCurrentTime().Date()).Days();
    // A date behind today counts towards its next return: ten days ago is -10 and becomes 355,
    // which passes the limits of 90 and 300 below and gets the last reply.
    const int days = fromToday < 0 ? fromToday + DAYS_IN_YEAR : fromToday;
    if (days <= 0 || days >= DAYS_IN_YEAR) {
        return "お誕生日、今日なんだね！\nおめでとう！";
    }
    if (days <= 90) {
        return "もうちょっとでお誕生日なんだね！\n早くお祝いしたいなぁ～";
    }
    if (days <= 300) {
        return "結構先なんだね！\nみんなでお祝いしようね～";
    }
    return "もう過ぎちゃったんだ！\n次は一緒にお祝いしようね～";
}

}  // namespace Ovlo::TutorialTexts
