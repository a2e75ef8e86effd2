#pragma once

#include "collection/album/AlbumEntry.h"
#include "shop/inventory/IconAndNameView.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct TreasureDetailWindowPara : AlbumDetailPara {
    using AlbumDetailPara::AlbumDetailPara;
};

class TreasureDetailWindowView : public WindowViewBase {
public:
    NoParameterDel onClickDetailListener;

    void OnClick_Detail() { onClickDetailListener(); }
    void KindAndIdChanged(ObjKind objKind, int objId);

private:
    Ref<IconAndNameView> iconAndNameView;
    Ref<Label> textDetail;

    OVLO_DESCRIBE(TreasureDetailWindowView, (WindowViewBase), iconAndNameView, textDetail,
                  OnClick_Detail)
};

/// A treasure with its story, over the album. It leads on to the friend who gave it.
class TreasureDetailWindow : public Window<TreasureDetailWindowView, TreasureDetailWindowPara> {
protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    void OpenCharaDetail();

    OVLO_DESCRIBE(TreasureDetailWindow, (WindowBase))
};

}  // namespace Ovlo
