/*
 * Runs the bar of placement mode, which asks before all goods are put away and settles what
 * becomes of the screen on stand-by. A callback set at opening and run after the closing animation
 * discards that screen, unless the back button has cleared it first.
 */
#include "field/bars/ChangeGoodsTopWindow.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldManager.h"
#include "field/FieldUIManager.h"
#include "model/player/UserPrefs.h"

namespace Ovlo {

const RegisterComponents<ChangeGoodsTopWindow, ChangeGoodsTopWindowView> registered;

namespace {
constexpr const char* TEXT_ASK_RESET = "すべてのざっかを片付けますか?";
}

void ChangeGoodsTopWindowView::OnOpenBeforAni(WindowParameter&) {
    // In the tutorial the player cannot leave by the back button.
    m_BtnBack->SetActive(!UserPrefs::IsTutorial());
}

void ChangeGoodsTopWindow::SettingView() {
    View().OnCloseEvent = [this] { OnCloseWindow(); };
    View().OnResetEvent = [this] { OnReset(); };
}

void ChangeGoodsTopWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    callback = [this] { baseUIManager->ClearStandByWindow(); };
}

void ChangeGoodsTopWindow::OnCloseAniEnd() {
    RunCallback();
    WindowBase::OnCloseAniEnd();
}

void ChangeGoodsTopWindow::OnCloseWindow() {
    // Has to precede CloseWindow, or the end of the close would discard the screen being brought
    // back.
    callback = nullptr;
    if (baseUIManager->GetStanbyWindow()) {
        baseUIManager->SetActiveOpenStandByWindow();
    } else {
        // With nothing on stand-by, the way back leads to the field and its bars.
        FieldManager::Instance()->SetActiveField(true, true);
        FieldUIManager::Instance()->AllShow(true);
    }
    CloseWindow();
}

void ChangeGoodsTopWindow::OnReset() {
    FieldUIManager::Instance()->Ask(TEXT_ASK_RESET, Para().OnReset);
}

}  // namespace Ovlo
