/*
 * Packs the words, buttons and callbacks of a dialog into its parameter and has the current window
 * manager open it. The error dialogs all go through `OpenError`, which first blanks the codes that
 * are not to be shown.
 */
#include "ui/dialogs/FlexibleTextUtil.h"

#include "foundation/SceneControl.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo::FlexibleTextUtil {

namespace {

// The limit itself is still shown: 99990 stays, while 99991 becomes 0.
constexpr int LAST_SHOWN_CODE = 99990;

constexpr char TITLE_NO_ROOM[] = "空き容量が足りません";
constexpr char TEXT_NO_ROOM[] =
    "端末の空き容量が足りないため\nデータを保存できませんでした\n\n"
    "空きを作ってから\nもう一度お試しください";
constexpr char TITLE_UNWRITABLE[] = "保存エラー";
constexpr char TEXT_UNWRITABLE[] =
    "端末にデータを保存できませんでした\n\n"
    "端末の設定をご確認のうえ\nもう一度お試しください";

void OpenError(std::shared_ptr<ErrorTextWindowParam> p) {
    // Changes the code inside the parameter, so it must come before the window opens and reads it.
    ServiceSeriesErrorCheck(p->errorCode);
    if (const Ref<BaseUIManager> manager = BaseUIManager::Instance()) {
        manager->Open<ErrorTextWindow>(std::move(p));
    }
}

}  // namespace

void Text(std::string title, std::string body, ButtonType type, NoParameterDel negativeDel) {
    if (const Ref<BaseUIManager> manager = BaseUIManager::Instance()) {
        manager->Open<FlexibleHTextWindow>(
            std::make_shared<FlexibleTextWindowPara>(title, body, type, nullptr, negativeDel));
    }
}

void TextError(std::string title, std::string body, int errorCode) {
    // The scene control is looked up when the button is pressed, not when the dialog opens.
    TextError(title, body, errorCode, [] { SceneControl::Instance()->BackToTitle(); });
}

void TextError(std::string title, std::string body, int errorCode, NoParameterDel negativeDel) {
    OpenError(std::make_shared<ErrorTextWindowParam>(title, body, errorCode, ButtonType::NO,
                                                     nullptr, negativeDel));
}

void TextError(std::string title, std::string body, int errorCode, NoParameterDel positiveDel,
               NoParameterDel negativeDel) {
    // `YesNo` is 3, the bits of `OK` (1) and `NO` (2) together, so both buttons and both callbacks
    // are in use.
    OpenError(std::make_shared<ErrorTextWindowParam>(title, body, errorCode, ButtonType::YesNo,
                                                     positiveDel, negativeDel));
}

void TextUnstored(Files::WriteFault fault, NoParameterDel negativeDel, std::string button) {
    const bool isFull = fault == Files::WriteFault::NoRoom;
    // Every fault but `NoRoom` gets the general text. The code 0 keeps the code line hidden, as
    // there is no number to report.
    auto p = std::make_shared<ErrorTextWindowParam>(isFull ? TITLE_NO_ROOM : TITLE_UNWRITABLE,
                                                    isFull ? TEXT_NO_ROOM : TEXT_UNWRITABLE, 0,
                                                    ButtonType::NO, nullptr, negativeDel);
    // An empty label leaves the parameter's default in place; a given one must be set before the
    // dialog opens.
    if (!button.empty()) {
        p->NegativeButtonTextChanged(button);
    }
    OpenError(std::move(p));
}

void ServiceSeriesErrorCheck(int& errorCode) {
    if (errorCode > LAST_SHOWN_CODE) {
        errorCode = 0;
    }
}

}  // namespace Ovlo::FlexibleTextUtil
