/*
 * Provides what the close-up windows share: loading the character, sliding it up, and holding back
 * the closing tap until a subclass releases it. Opening resets the stage and tries to create the
 * character; once the window is open, a per-frame timer moves it until it arrives and then calls
 * OnDisplayCharaAniEnd. From there subclasses chain Speak, ShowBonus and InviteClose.
 */
#include "collection/closeup/CharaUpWindow.h"

#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/core/Scheduler.h"
#include "engine/text/RichText.h"
#include "foundation/ExUtility.h"
#include "model/player/UserInfo.h"

namespace Ovlo {

bool CharaUpWindowView::MoveChara(float count) {
    m_CharaParent->SetActive(true);
    const Vec2 target = m_FirstCharaPos + ADD_ON_MOVE * count;
    // Only the height decides. From y = -250 to a resting y of 0, ticks 0 to 2 give -250, -150 and
    // -50; tick 3 would give 50, so the character is put exactly at rest and the slide is over.
    const bool hasArrived = target.y >= m_DefaultCharaPos.y;
    if (hasArrived) {
        OnMoveCharaEnd();
    }
    m_CharaParent->SetLocalPosition(hasArrived ? m_DefaultCharaPos : target);
    return hasArrived;
}

void CharaUpWindowView::OnOpenBeforAni(WindowParameter&) {
    m_CharaParent->SetActive(false);
    m_CharaParent->SetLocalPosition(m_FirstCharaPos);
    SetActiveMessage(false);
    SetActiveBtn(false);
}

void CharaUpWindowView::OnCloseBeforAni() {
    m_CharaParent->SetActive(false);
    SetActiveBtn(false);
}

void CharaUpWindow::SettingView() {
    WindowBase::SettingView();
    View().OnCloseEvent = [this] { OnCloseEvent(); };
}

void CharaUpWindow::OnOpenBeforeAni(WindowParameter& p) {
    m_IsCloseOnClick = false;
    WindowBase::OnOpenBeforeAni(p);
    // A character whose content is not open yet sits this close-up out, but will be there for the
    // next.
    const auto loader = AssetBundleManager::Instance()->RequestLoadAssetBundle(
        {Format(AssetBundlePathHandler::CHARA_PREFAB_BUNDLE_NAME, Para().CharaID)});
    if (!loader || loader->IsBusy()) {
        // Speak and ShowBonus use m_CharaCon unchecked, so a subclass must test it before calling
        // them.
        m_CharaCon = nullptr;
        return;
    }
    m_CharaCon = CharaControl::CreateOnUI(Para().CharaID, View().CharaParent());
}

void CharaUpWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    slide = Timer::EveryFrame(this, [this, tick = 0.f]() mutable {
        // A window that closes during the slide never reaches OnDisplayCharaAniEnd, so the
        // subclass's sequence does not start.
        if (IsInCloseAni()) {
            slide.Dispose();
        } else if (View().MoveChara(tick++)) {
            slide.Dispose();
            OnDisplayCharaAniEnd();
        }
    });
}

void CharaUpWindow::OnCloseEvent() {
    if (m_IsCloseOnClick) {
        CloseWindow();
    }
}

void CharaUpWindow::Speak(NoParameterDel next) {
    m_CharaCon->PlayCharaUpAnimation(CharaState::Message);
    m_CharaCon->SetCallbackOnAniEnd(std::move(next));
}

// The ban set here outlasts the effect: next must lead to AllowClose or InviteClose, or input
// stays forbidden.
void CharaUpWindow::ShowBonus(const Item& bonus, CharaState state, std::function<void()> next) {
    baseUIManager->ForbidAllPlayerUIInput(true);
    m_CharaCon->PlayEffect_GetHanamaru(bonus, state, WhileAlive(std::move(next)), true);
}

void CharaUpWindow::AllowClose() {
    baseUIManager->ForbidAllPlayerUIInput(false);
    m_IsCloseOnClick = true;
}

void CharaUpWindow::InviteClose() {
    View().SetActiveBtn(true);
    AllowClose();
}

std::string AddressPlayer(std::string_view line) {
    const std::shared_ptr<UserInfo> user = StoredUserInfo();
    // The name is escaped so that markup characters typed into it show as plain text. Without a
    // stored user the name is left empty.
    return ExUtility::ReplaceUserName(line, user ? RichText::Escape(user->name) : "");
}

}  // namespace Ovlo
