/*
 * Lets the player switch the lost-dish notification: the check box is filled from LocalPushManager
 * before the window opens, and the window's callback writes a change back there.
 */
#include "app/push/LocalPushWindow.h"

#include "app/push/LocalPushManager.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<LocalPushWindow, LocalPushWindowView> registered;

namespace {
constexpr auto LOST_DISH = LocalPushManager::PushType::LocalPushLostDish;
}

void LocalPushWindowView::OnOpenBeforAni(WindowParameter&) {
    if (!m_CheckBoxLostDish) {
        return;
    }
    // Set without notifying, so showing the stored value does not count as a change.
    m_CheckBoxLostDish->SetIsOnWithoutNotify(
        LocalPushManager::Instance()->IsLocalPushActive(LOST_DISH));
}

void LocalPushWindow::SettingView() {
    WindowBase::SettingView();
    View().OnSetActiveLocalPushEvent = &SetActiveLocalPush;
}

void LocalPushWindow::SetActiveLocalPush(bool isActive) {
    LocalPushManager::Instance()->LocalPushActive(LOST_DISH, isActive);
}

}  // namespace Ovlo
