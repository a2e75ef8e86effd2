#pragma once

#include "collection/FullScreenWindow.h"
#include "collection/album/AlbumPages.h"
#include "engine/widgets/Canvas.h"

namespace Ovlo {

struct AlbumWindowPara : WindowParameter {
    AlbumWindowPara() { IsOpenCloseAniWithFade = true; }
};

class AlbumWindowView : public WindowViewBase {
public:
    Ref<FriendAlbumPaginater> friendAlbum;
    Ref<TreasureAlbumPaginater> treasureAlbum;

    void OnClick_FriendTab() { ShowPage(true); }
    void OnClick_TreasureTab() { ShowPage(false); }

protected:
    void OnCreated() override { ShowPage(true); }

private:
    void ShowPage(bool isFriends);

    Ref<CanvasGroup> friendPage;
    Ref<CanvasGroup> treasurePage;

    OVLO_DESCRIBE(AlbumWindowView, (WindowViewBase), friendAlbum, treasureAlbum, friendPage,
                  treasurePage, OnClick_FriendTab, OnClick_TreasureTab)
};

/// The friends that have come and the treasures that they gave, from the stored answer of
/// "album/list". It waits on the stand-by stack while a friend's detail is open.
class AlbumWindow : public Window<AlbumWindowView, AlbumWindowPara, FullScreenWindow> {
public:
    /// Clears a "new" mark, here at once and then on the server.
    void UpdateView(AlbumEntry data, AlbumType type, NoParameterDel onEndCallback);
    void OnClick_BackBtn() { OnBackButton(); }

protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;
    void OnReopenAniEnd(WindowParameter& p) override;

private:
    void OpenFriend(AlbumEntry entry);
    void OpenTreasure(AlbumEntry entry);
    AlbumUpdateViewCB UpdateViewCB();
    void RefreshPages();

    OVLO_DESCRIBE(AlbumWindow, (WindowBase), OnClick_BackBtn)
};

}  // namespace Ovlo
