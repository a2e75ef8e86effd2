#pragma once

#include <memory>

#include "engine/widgets/Label.h"
#include "model/collection/Presents.h"
#include "ui/lists/EndlessListItem.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

template <class Present>
/// A row of the post box's lists: a present to receive, or one from the history.
struct PostItemData : EndlessListItemData {
    explicit PostItemData(std::shared_ptr<Present> present) : Data(std::move(present)) {}

    std::shared_ptr<Present> Data;
};

using PostReceiveItemData = PostItemData<PresentGet>;
using PostHistoryItemData = PostItemData<PresentHistory>;

/// What every row of the present box shows: who sent what, and how many.
class PostItemView : public Component {
public:
    void UpdateData(const PresentBaseItemData& present);

private:
    Ref<Label> textTitle;
    Ref<Image> imageFromType;
    Ref<Image> imageIcon;
    Ref<Label> textItemCount;

    OVLO_DESCRIBE(PostItemView, (Component), textTitle, imageFromType, imageIcon, textItemCount)
};

/// A present that waits, with the button that receives it or plays its video.
class PostReceiveItemView : public EndlessListItem {
public:
    void Init() override;
    void SetData(std::shared_ptr<EndlessListItemData> rowData, int index) override;

private:
    Ref<PostItemView> itemView;
    Ref<Label> textReceivingDeadline;
    Ref<Label> textSendTime;
    Ref<ButtonExtension> buttonReceive;
    Ref<Label> textButtonMessage;
    Ref<GameObject> imageVideoAd;
    Ref<GameObject> imageFrameVideoAd;
    Ref<GameObject> imageFrameNomal;

    OVLO_DESCRIBE(PostReceiveItemView, (EndlessListItem), itemView, textReceivingDeadline,
                  textSendTime, buttonReceive, textButtonMessage, imageVideoAd, imageFrameVideoAd,
                  imageFrameNomal)
};

/// A present that has been received.
class PostHistoryItemView : public EndlessListItem {
public:
    void SetData(std::shared_ptr<EndlessListItemData> rowData, int index) override;

private:
    Ref<PostItemView> viewItem;
    Ref<Label> textReceivingTime;

    OVLO_DESCRIBE(PostHistoryItemView, (EndlessListItem), viewItem, textReceivingTime)
};

}  // namespace Ovlo
