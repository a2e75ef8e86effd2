/*
 * Fills the treasure window from an album entry before it opens and reports that entry to the
 * album's update callback; a tap on the detail button closes it and opens the character page for
 * the same entry.
 */
#include "collection/album/TreasureDetailWindow.h"

#include "collection/album/CharaUpDetailWindow.h"
#include "engine/scene/ComponentType.h"
#include "model/master/MasterData.h"

namespace Ovlo {

const RegisterComponents<TreasureDetailWindow, TreasureDetailWindowView> registered;

void TreasureDetailWindowView::KindAndIdChanged(ObjKind objKind, int objId) {
    iconAndNameView->UpdateData(objKind, objId, 0);
    // The lookup can come back empty; the label is then blanked, so that no earlier text stays
    // under the new icon.
    const auto treasure = FindMaster<TreasureMasterDataList>(objId);
    textDetail->text = treasure ? treasure->description : "";
}

void TreasureDetailWindow::SettingView() {
    WindowBase::SettingView();
    View().onClickDetailListener = [this] { OpenCharaDetail(); };
}

void TreasureDetailWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    View().KindAndIdChanged(ObjKind::TREASURE, Para().albumFriend->TreasureId());
    Para().albumUpdateViewCB(Para().albumFriend, AlbumType::Treasure, nullptr);
}

void TreasureDetailWindow::OpenCharaDetail() {
    CloseWindow();
    baseUIManager->Open<CharaUpDetailWindow>(
        std::make_shared<CharaUpDetailWindowPara>(Para().albumFriend, Para().albumUpdateViewCB));
}

}  // namespace Ovlo
