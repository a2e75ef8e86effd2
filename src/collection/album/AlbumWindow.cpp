/*
 * Runs the album: the two lists hand the entry of a clicked cell to a detail window, together with
 * a callback that reports it as seen. A friend's detail sends the album to stand-by once it has
 * opened; a treasure's detail opens without that step. The callback leads to UpdateView, which
 * clears the mark in the shared entry, redraws both lists and tells the server.
 */
#include "collection/album/AlbumWindow.h"

#include "collection/album/CharaUpDetailWindow.h"
#include "collection/album/TreasureDetailWindow.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/guides/TutorialGuidePoper.h"
#include "foundation/ExUtility.h"

namespace Ovlo {

const RegisterComponents<AlbumWindow, AlbumWindowView> registered;

void AlbumWindowView::ShowPage(bool isFriends) {
    ExUtility::EnableCanvasGroup(friendPage, isFriends);
    ExUtility::EnableCanvasGroup(treasurePage, !isFriends);
}

void AlbumWindow::SettingView() {
    WindowBase::SettingView();
    View().friendAlbum->SetOnClickListener(
        [this](Ref<FriendAlbumCellView> cell) { OpenFriend(cell->Data()); });
    View().treasureAlbum->SetOnClickListener(
        [this](Ref<TreasureAlbumCellView> cell) { OpenTreasure(cell->ApiData()); });
}

void AlbumWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    RefreshPages();
    TutorialGuidePoper::Instance()->Send(GuideID::Album);
}

void AlbumWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    // Waits for the end of the animation, so that the field isn't taken away while the album is
    // still coming in.
    ShowField(false);
}

void AlbumWindow::OnReopenAniEnd(WindowParameter& p) {
    WindowBase::OnReopenAniEnd(p);
    ShowHeader(true);
}

void AlbumWindow::OpenFriend(AlbumEntry entry) {
    const auto para = std::make_shared<CharaUpDetailWindowPara>(entry, UpdateViewCB());
    // Runs when the detail has finished opening, so the album stays up until then.
    para->OnOpenAniEnd = WhileAlive([this] {
        // Only the detail brings the album back, not a dialog that closes over it.
        baseUIManager->isOpenStandByWindow = false;
        ForceCutAni();
        CloseWindowAndSetStandBy();
    });
    baseUIManager->Open<CharaUpDetailWindow>(para);
}

void AlbumWindow::OpenTreasure(AlbumEntry entry) {
    baseUIManager->Open<TreasureDetailWindow>(
        std::make_shared<TreasureDetailWindowPara>(entry, UpdateViewCB()));
}

AlbumUpdateViewCB AlbumWindow::UpdateViewCB() {
    // The detail keeps this callback and may outlive the album, so the window is held as a Ref
    // that is checked at the call. With the album gone, nothing is cleared or sent, and
    // onEndCallback isn't called.
    return [self = Ref(this)](AlbumEntry data, AlbumType type, NoParameterDel onEndCallback) {
        if (self) {
            self->UpdateView(data, type, onEndCallback);
        }
    };
}

void AlbumWindow::UpdateView(AlbumEntry data, AlbumType type, NoParameterDel onEndCallback) {
    // A reference into the shared entry, so the exchange below clears the stored mark itself.
    bool& isNew = type == AlbumType::Chara ? data->is_new : data->is_treasure_new;
    // The exchange returns the old value. A first look finds true, clears it and sends one
    // request; a second look finds false and goes straight to onEndCallback.
    if (!std::exchange(isNew, false)) {
        return onEndCallback();
    }
    RefreshPages();
    SendRequest(std::make_shared<ApiAlbumFarstWatching>(data->chara_id, type),
                [onEndCallback](const auto&) { onEndCallback(); });
}

void AlbumWindow::RefreshPages() {
    View().friendAlbum->UpdateData();
    View().treasureAlbum->UpdateData();
}

}  // namespace Ovlo
