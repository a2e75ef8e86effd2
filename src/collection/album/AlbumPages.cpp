/*
 * Fills the cells of the album's two paged lists. The characters come straight from the stored
 * album, while the treasures come from the master table, and each treasure cell looks up the album
 * entry that gives it.
 */
#include "collection/album/AlbumPages.h"

#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"

namespace Ovlo {

const RegisterComponents<FriendAlbumCellView, FriendAlbumPaginater, TreasureAlbumCellView,
                         TreasureAlbumPaginater>
    registered;

namespace {

constexpr int STRANGER_ICON_ID = 0;

// Empty while no album is stored. The vector is a copy, but its elements are shared pointers, so a
// mark cleared through a cell's entry is cleared in the stored album too.
std::vector<AlbumEntry> StoredEntries() {
    const auto album = Stored<ApiAlbumListResponse>();
    return album ? album->album_get_list : std::vector<AlbumEntry>();
}

}  // namespace

void FriendAlbumCellView::UpdateCellData(const AlbumEntry& entry) {
    using enum AlbumGetList::VisitType;
    data = entry;
    // A BackgroundVisit counts as having come: the button works and the name shows, and just the
    // icon is darkened.
    const bool hasCome = entry->visitType() != NoVisit;
    m_Button->interactable = hasCome;
    imageNew->SetActive(hasCome && entry->is_new);
    imagePresent->SetActive(hasCome && entry->haveTreasure);
    imageIcon->color = entry->visitType() == BackgroundVisit ? UNSEEN_TINT : Colors::White;
    RoutineHost::Instance()->StartRoutine(
        IconLoadUtility::SetCharaIcon(imageIcon, hasCome ? entry->chara_id : STRANGER_ICON_ID));
    textName->text = MasterName<CharacterInfoMasterDataList>(entry->chara_id);
    textName->Owner().Parent()->SetActive(hasCome);
}

void FriendAlbumPaginater::UpdateData() {
    PagedList::UpdateData(StoredEntries(), PageIndex());
}

void TreasureAlbumCellView::UpdateCellData(const TreasureMasterData& treasure) {
    apiData = Helper::Find(StoredEntries(), [&](const AlbumEntry& entry) {
        return entry->TreasureId() == treasure.id;
    });
    // The null check comes first, so the other reads of apiData happen just when there is an
    // entry.
    const bool isHeld = apiData && apiData->haveTreasure;
    m_Button->interactable = isHeld;
    imageNew->SetActive(isHeld && apiData->is_treasure_new);
    RoutineHost::Instance()->StartRoutine(
        isHeld ? IconLoadUtility::SetIconImage(imageIcon, ObjKind::TREASURE, treasure.id)
               : IconLoadUtility::SetQuestionIconImage(imageIcon));
}

void TreasureAlbumPaginater::UpdateData() {
    PagedList::UpdateData(MasterRows<TreasureMasterDataList>(), PageIndex());
}

}  // namespace Ovlo
