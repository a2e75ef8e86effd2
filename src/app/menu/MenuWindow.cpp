/*
 * Wires the field menu's buttons to what they lead to. Entries that lead to another window open it
 * and close the menu at once through GiveWayTo. Resetting the goods and returning to the title
 * store a callback and close first, and OnCloseAniEnd runs it when the closing animation is over.
 */
#include "app/menu/MenuWindow.h"

#include "app/menu/HelpWindow.h"
#include "app/menu/MenuUserWindow.h"
#include "app/menu/OptionWindow.h"
#include "app/web/WebViewWindow.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldManager.h"
#include "field/FieldUIManager.h"
#include "field/bars/HideButtonWindow.h"
#include "foundation/SceneControl.h"

namespace Ovlo {

const RegisterComponents<MenuWindow, MenuWindowView> registered;

namespace {

// Handed to the question in OnBackTitle as its action. The scene changes in FadeIn's callback, not
// before.
void FadeToTitle() {
    FieldUIManager::Instance()->FadeIn([] { SceneControl::Instance()->BackToTitle(); });
}

}  // namespace

void MenuWindow::SettingView() {
    WindowBase::SettingView();
    buttonGoodsCleanup->OnClick.AddListener([this] { OnAllResetGoods(); });
    buttonScreenShot->OnClick.AddListener([this] { OnScreenShotModeChanged(); });
    buttonUser->OnClick.AddListener([this] { OnUserWindow(); });
    buttonNews->OnClick.AddListener([this] { OnNews(); });
    buttonOption->OnClick.AddListener([this] { OnOption(); });
    buttonHelp->OnClick.AddListener([this] { OnHelp(); });
    buttonTitleBack->OnClick.AddListener([this] { OnBackTitle(); });
    buttonBack->OnClick.AddListener([this] { CloseWindow(); });
}

void MenuWindow::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    RunCallback();
}

void MenuWindow::OnAllResetGoods() {
    // Captures nothing of the menu, which has already closed when this runs.
    callback = [] { FieldManager::Instance()->AllResetGoods(); };
    CloseWindow();
}

void MenuWindow::OnScreenShotModeChanged() {
    GiveWayTo<HideButtonWindow>();
}

void MenuWindow::OnUserWindow() {
    GiveWayTo<MenuUserWindow>();
}

void MenuWindow::OnNews() {
    GiveWayTo<WebViewWindow>(ServerUrlConfig::GetWebViewParameter(WebViewPage::News));
}

void MenuWindow::OnOption() {
    GiveWayTo<OptionWindow>();
}

void MenuWindow::OnHelp() {
    // The parameter has to be a HelpWindowPara, since the help view casts to that type for its
    // title.
    GiveWayTo<HelpWindow>(std::make_shared<HelpWindowPara>(TITLE_HELP));
}

void MenuWindow::OnBackTitle() {
    callback = [] { FieldUIManager::Instance()->Ask(TEXT_BACK_TITLE, &FadeToTitle); };
    CloseWindow();
}

}  // namespace Ovlo
