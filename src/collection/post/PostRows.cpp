/*
 * Fills the rows of the present lists, both those still to be received and those in the history.
 * Each SetData gets a row's data under a general type, recovers the present from it, and lets the
 * shared PostItemView draw the common part before adding its own texts. Since rows are reused,
 * whatever depends on the kind of present has to be set both ways.
 */
#include "collection/post/PostRows.h"

#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Singleton.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<PostItemView, PostReceiveItemView, PostHistoryItemView> registered;

namespace {

constexpr const char* TEXT_RECEIVE = "受け取る";
constexpr const char* TEXT_WATCH_VIDEO = "動画を見る";
constexpr const char* TEXT_NO_DEADLINE = "なし";

template <class Present>
std::shared_ptr<Present> PresentOf(const std::shared_ptr<EndlessListItemData>& rowData) {
    // The cast gives null when the row holds another kind of data, and the row's own Data may be
    // null too; callers see both as no present.
    const auto row = std::dynamic_pointer_cast<PostItemData<Present>>(rowData);
    return row ? row->Data : nullptr;
}

}  // namespace

void PostItemView::UpdateData(const PresentBaseItemData& present) {
    textTitle->text = present.title;
    textItemCount->text = std::to_string(present.obj_value);
    // The row is recycled, and must not keep the icons of another present.
    imageFromType->SetActive(false);
    imageIcon->SetActive(false);
    RoutineHost::Instance()->StartRoutine(IconLoadUtility::SetPostIcon(
        imageFromType, present.PresentFromIconKind(), present.from_icon_id));
    // A video present has no object icon, so imageIcon stays hidden as set above.
    if (!present.IsVideoAd()) {
        ShowIcon(imageIcon, ObjKind(present.obj_kind), present.obj_id);
    }
}

void PostReceiveItemView::Init() {
    // This adds a listener, so Init belongs once to each row; a second call would make one tap
    // count twice.
    buttonReceive->OnClick.AddListener([this] { OnClickItem(); });
}

void PostReceiveItemView::SetData(std::shared_ptr<EndlessListItemData> rowData, int index) {
    EndlessListItem::SetData(rowData, index);
    const auto present = PresentOf<PresentGet>(rowData);
    if (!present) {
        return;
    }
    itemView->UpdateData(*present);
    textSendTime->text = present->send_date;
    textReceivingDeadline->text =
        present->IsNoReciveTimeLimit() ? TEXT_NO_DEADLINE : present->to_date;
    const bool isVideo = present->IsVideoAd();
    textButtonMessage->text = isVideo ? TEXT_WATCH_VIDEO : TEXT_RECEIVE;
    // All three are set on each pass. When a row that showed a video is reused for an ordinary
    // present, isVideo is false: the video mark and its frame go off and the normal frame comes
    // back.
    imageVideoAd->SetActive(isVideo);
    imageFrameVideoAd->SetActive(isVideo);
    imageFrameNomal->SetActive(!isVideo);
}

void PostHistoryItemView::SetData(std::shared_ptr<EndlessListItemData> rowData, int index) {
    EndlessListItem::SetData(rowData, index);
    if (const auto present = PresentOf<PresentHistory>(rowData)) {
        viewItem->UpdateData(*present);
        textReceivingTime->text = present->received_date;
    }
}

}  // namespace Ovlo
