#pragma once

#include "collection/album/AlbumEntry.h"
#include "model/master/MasterRows.h"
#include "ui/lists/PagedList.h"

namespace Ovlo {

/// A character: a blank until it has come, and grey until the player has seen it.
class FriendAlbumCellView : public PagedCell<AlbumEntry, FriendAlbumCellView> {
public:
    const AlbumEntry& Data() const { return data; }
    void UpdateCellData(const AlbumEntry& entry) override;

private:
    AlbumEntry data;
    Ref<ButtonExtension> m_Button;
    Ref<GameObject> imageNew;
    Ref<GameObject> imagePresent;
    Ref<Image> imageIcon;
    /// It lies on the name plate.
    Ref<Label> textName;

    OVLO_DESCRIBE(FriendAlbumCellView, (PagedCell), m_Button, imageNew, imagePresent, imageIcon,
                  textName)
};

/// The album's pages of characters.
class FriendAlbumPaginater : public PagedList<AlbumEntry, FriendAlbumCellView> {
public:
    /// Reads the stored album again, and stays on its page.
    void UpdateData();

    OVLO_DESCRIBE(FriendAlbumPaginater, (Paginater))
};

/// A treasure: a blank until the player holds it.
class TreasureAlbumCellView : public PagedCell<TreasureMasterData, TreasureAlbumCellView> {
public:
    /// The entry of the character who gives it; null when the album has none.
    const AlbumEntry& ApiData() const { return apiData; }
    void UpdateCellData(const TreasureMasterData& treasure) override;

private:
    AlbumEntry apiData;
    Ref<ButtonExtension> m_Button;
    Ref<GameObject> imageNew;
    Ref<Image> imageIcon;

    OVLO_DESCRIBE(TreasureAlbumCellView, (PagedCell), m_Button, imageNew, imageIcon)
};

/// The album's pages of treasures, one cell for each row of the treasure table.
class TreasureAlbumPaginater : public PagedList<TreasureMasterData, TreasureAlbumCellView> {
public:
    /// Reads the treasure table again, and stays on its page.
    void UpdateData();

    OVLO_DESCRIBE(TreasureAlbumPaginater, (Paginater))
};

}  // namespace Ovlo
