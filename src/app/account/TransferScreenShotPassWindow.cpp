/*
 * Copies the user id and password from the window's parameter into two labels, and closes the
 * window when the back button is pressed.
 */
#include "app/account/TransferScreenShotPassWindow.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<TransferScreenShotPassWindow, TransferScreenShotPassWindowView> registered;

void TransferScreenShotPassWindowView::OnOpenBeforAni(WindowParameter&) {
    buttonBack->OnClick.AddListener([this] { OnClick_Close(); });
}

void TransferScreenShotPassWindow::SettingView() {
    WindowBase::SettingView();
    View().UserIdChanged(Para().userId);
    View().PassWordChanged(Para().pass);
}

}  // namespace Ovlo
