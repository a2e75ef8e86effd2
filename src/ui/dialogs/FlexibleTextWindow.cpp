/*
 * Fills the dialogs' labels from their parameter while the window is being set up, before its
 * first opening. Each `SettingView` calls its base first, so the buttons come before the texts and
 * the texts before the error code.
 */
#include "ui/dialogs/FlexibleTextWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"

namespace Ovlo {

const RegisterComponents<FlexibleHTextWindow, FlexibleVTextWindow, TextQuitWindow,
                         FlexibleTextWindowView, ErrorTextWindow, ErrorTextWindowView>
    registered;

void FlexibleTextWindowView::OnTitleChanged(std::string text) {
    textTitle->SetActive(!text.empty());
    textTitle->text = std::move(text);
}

void FlexibleTextWindow::SettingView() {
    YesNoWindow::SettingView();
    View().OnTitleChanged(Para().title);
    View().OnBodyChanged(Para().body);
}

void ErrorTextWindowView::OnErrorCodeChanged(int errorCode) {
    // With 0 the line is hidden; 1234 reads "code:1234".
    textErrorCode->SetActive(errorCode != 0);
    textErrorCode->text = Format("code:{0}", errorCode);
}

void ErrorTextWindow::SettingView() {
    FlexibleTextWindow::SettingView();
    View().OnErrorCodeChanged(Para().errorCode);
}

}  // namespace Ovlo
