/*
 * Presents login bonuses in two forms: a character that greets the player, or a banner with text.
 * In the first, the greeting animation leads to the bonus effect and then to the touch mark, and
 * taps are ignored until that mark is shown. The banner window only copies its parameters into the
 * view.
 */
#include "collection/login/LoginBonusWindows.h"

#include "engine/scene/ComponentType.h"
#include "field/visitors/CharaControl.h"

namespace Ovlo {

const RegisterComponents<LoginBonusWindow, LoginBonusWindowView, LoginBonusPictWindow,
                         LoginBonusPictWindowView>
    registered;

void LoginBonusWindowBase::ForceDestory() {
    if (IsOpen()) {
        // Goes to OnClose directly instead of through CloseWindow; the check keeps a window that
        // has already ended from ending twice.
        OnClose();
    }
}

void LoginBonusWindowView::OnOpenBeforAni(WindowParameter&) {
    SetActiveComment(false);
    SetActiveTouch(false);
}

void LoginBonusWindowView::OnOpenAniEnd(WindowParameter& p) {
    // The words wait for the opening animation to end; until then the balloon is hidden.
    m_TxtComment->text = dynamic_cast<LoginBonusWindowPara&>(p).Comment;
    SetActiveComment(true);
}

void LoginBonusWindow::SettingView() {
    WindowBase::SettingView();
    View().OnCloseEvent = [this] { OnCloseEvent(); };
}

void LoginBonusWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    IsCloseOnClick = false;
    charaCon = CharaControl::CreateOnUI(Para().CharaID, m_CharaParent);
}

void LoginBonusWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    // With no character there is nothing to play, so the bonus effect is skipped too and a tap may
    // close the window.
    charaCon ? PlayLoginAnimation() : InviteClose();
}

void LoginBonusWindow::PlayLoginAnimation() {
    charaCon->PlayLoginAnimation();
    charaCon->SetCallbackOnAniEnd([this] { EndLoginAnimation(); });
}

void LoginBonusWindow::EndLoginAnimation() {
    // Calling front() on an empty list is undefined, hence the early way out. Of three objects,
    // only the first is shown.
    if (Para().BonusData.empty()) {
        return InviteClose();
    }
    const BonusItemData& first = Para().BonusData.front();
    charaCon->PlayEffect_GetHanamaru(Item(first.obj_kind, first.obj_id, first.obj_value),
                                     CharaState::None, WhileAlive([this] { InviteClose(); }),
                                     false);
}

void LoginBonusWindow::InviteClose() {
    IsCloseOnClick = true;
    View().SetActiveTouch(true);
}

void LoginBonusWindow::OnCloseEvent() {
    if (IsCloseOnClick) {
        View().SetActiveTouch(false);
        CloseWindow();
    }
}

void LoginBonusPictWindowView::OnOpenBeforAni(WindowParameter& p) {
    // The cast is to a reference, so a parameter of another type throws std::bad_cast.
    const auto& para = dynamic_cast<LoginBonusPictWindowPara&>(p);
    m_Banner->sprite = para.Banner;
    m_Comment->text = para.Comment;
}

}  // namespace Ovlo
