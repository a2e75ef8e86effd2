/*
 * Plays a visitor's message and bonus, and may then offer a video. Control passes from one
 * end-of-animation callback to the next: slide, speech, bonus, offer. A video watched to its end
 * sends the window back to the speech, and IsViewVideoAds makes that second round the last. The
 * same flag is reported to the caller after closing.
 */
#include "collection/closeup/CharaUpMessageWindow.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"
#include "shop/ads/SerifAdControl.h"
#include "shop/ads/VideoAd.h"

namespace Ovlo {

const RegisterComponents<CharaUpMessageWindow, CharaUpMessageWindowView> registered;

namespace {

constexpr const char* FALLBACK_MESSAGE = "えら～い！";
constexpr const char* EFFECT_NAME_SERIF_AD = "SerifAd";
/// The offer gets a moment of the player's attention before the tap mark shows.
constexpr float TAP_MARK_DELAY_SECONDS = 0.7f;

}  // namespace

void CharaUpMessageWindowView::OnOpenBeforAni(WindowParameter& p) {
    CharaUpWindowView::OnOpenBeforAni(p);
    const auto chara =
        FindMaster<CharacterInfoMasterDataList>(dynamic_cast<CharaUpWindowPara&>(p).CharaID);
    m_Message->text = chara ? AddressPlayer(chara->touch_first_message) : FALLBACK_MESSAGE;
}

void CharaUpMessageWindow::OnOpenBeforeAni(WindowParameter& p) {
    // OnBonusShown and OnCloseAniEnd both read this flag; left over from an earlier opening, it
    // would suppress the offer and report a video that nobody watched.
    IsViewVideoAds = false;
    CharaUpWindow::OnOpenBeforeAni(p);
    videoAdReceiver = VideoAdInitializer::CharaVideoInitializer()->Create(*this);
    videoAdReceiver->onCloseListener = [this](bool isWatched) { OnVideoClosed(isWatched); };
    videoAdReceiver->onLoadfailedListener = [this](const IVideoAdFailureDodge&) {
        // ViewVideoAds has switched closing by tap off, so a failed load must switch it on again
        // or the player could not leave by a tap.
        m_IsCloseOnClick = true;
        VideoAdInitializer::ShowLoadError();
    };
}

void CharaUpMessageWindow::OnDisplayCharaAniEnd() {
    if (!m_CharaCon) {
        return CharaUpWindow::OnDisplayCharaAniEnd();
    }
    Speak([this] { EndCharaAnimation(); });
}

void CharaUpMessageWindow::EndCharaAnimation() {
    ShowBonus(Para().Bonus, Para().State, [this] { OnBonusShown(); });
}

void CharaUpMessageWindow::OnBonusShown() {
    // With IsVideoAds set, the first round finds IsViewVideoAds false and makes the offer; the
    // round after the video finds it true and ends here. There is thus at most one video for each
    // opening.
    if (!Para().IsVideoAds || IsViewVideoAds) {
        return InviteClose();
    }
    OfferVideo();
    tapMarkDelay =
        Timer::After(this, TAP_MARK_DELAY_SECONDS, [this] { View().SetActiveBtn(true); });
    // Closing is allowed at once, so the offer can be declined before the tap mark appears 0.7
    // seconds later.
    AllowClose();
}

void CharaUpMessageWindow::OfferVideo() {
    const auto balloon =
        Helper::GetComponent<SerifAdControl>(m_CharaCon->ShowEffect(EFFECT_NAME_SERIF_AD, 1));
    if (balloon) {
        balloon->Init(WhileAlive([this] { ViewVideoAds(); }));
        balloon->PlayIn();
    }
}

void CharaUpMessageWindow::ViewVideoAds() {
    m_IsCloseOnClick = false;
    videoAdReceiver->LoadAndShow();
}

void CharaUpMessageWindow::OnVideoClosed(bool isWatched) {
    if (!isWatched) {
        m_IsCloseOnClick = true;
        return;
    }
    IsViewVideoAds = true;
    // The delayed tap mark may still be pending and would otherwise appear in the middle of the
    // second round.
    tapMarkDelay.Dispose();
    View().SetActiveBtn(false);
    baseUIManager->ForbidAllPlayerUIInput(true);
    Speak([this] { EndCharaAnimation(); });
}

void CharaUpMessageWindow::OnCloseAniEnd() {
    CharaUpWindow::OnCloseAniEnd();
    Para().CallbackOnClose(IsViewVideoAds);
}

}  // namespace Ovlo
