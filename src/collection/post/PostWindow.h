#pragma once

#include <optional>
#include <vector>

#include "collection/FullScreenWindow.h"
#include "collection/post/PostRows.h"
#include "engine/widgets/Canvas.h"
#include "ui/lists/EndlessList.h"

namespace Ovlo {

class IVideoAdReceiver;

using PresentList = std::vector<std::shared_ptr<PresentGet>>;

struct PostWindowPara : WindowParameter {
    PostWindowPara() { IsOpenCloseAniWithFade = true; }
};

/// The presents that wait. The server keeps the box, and each of its answers replaces the list.
class PostWindowModel {
public:
    using ReceiptDel = ParameterDel<const PresentReceive&>;

    /// It is a member of that window.
    explicit PostWindowModel(Component& window);

    /// These hear of a receipt while its items still hold the amounts received.
    ReceiptDel AllItemReciveListener;
    ReceiptDel OneItemReciveListener;
    ReceiptDel TreasureReciveListener;

    const ReactiveProperty<PresentList>& PresentDatas() const { return presentDatas; }
    void ReceiveAll();
    /// A video present is not received: its video turns it into one that can be.
    void ReceiveOne(const PostReceiveItemData& row);

private:
    void Receive(int id, bool isAll, ReceiptDel listener);
    void VideoAdSuccess();
    /// When nothing was received, it tells the player why.
    static bool NotRecive(const PresentReceive& receipt);

    Ref<Component> window;
    ReactiveProperty<PresentList> presentDatas;
    Ref<IVideoAdReceiver> videoAdReceiver;
};

class PostWindowView : public WindowViewBase {
public:
    NoParameterDel OnButtonReceiveAllListener;
    NoParameterDel OnButtonReceiveListener;
    NoParameterDel OnButtonHistoryListener;
    Ref<EndlessList> endlessListReceive;
    Ref<EndlessList> endlessListHistory;

    /// Each of these two also turns to its tab.
    void ReceiveListChanged(const PresentList& data);
    void HistoryListChanged(const std::vector<std::shared_ptr<PresentHistory>>& data);
    void ChangeCanvasGroup(bool isPostReceive);

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<CanvasGroup> receiveRootObject;
    Ref<CanvasGroup> historyRootObject;
    Ref<GameObject> receiveZeroCountInfo;
    Ref<GameObject> historyZeroCountInfo;
    Ref<Label> textUpperLevelCountLimit;
    Ref<ButtonExtension> buttonReceiveAll;
    Ref<ButtonExtension> buttonReceiveList;
    Ref<ButtonExtension> buttonHistory;

    OVLO_DESCRIBE(PostWindowView, (WindowViewBase), endlessListReceive, endlessListHistory,
                  receiveRootObject, historyRootObject, receiveZeroCountInfo, historyZeroCountInfo,
                  textUpperLevelCountLimit, buttonReceiveAll, buttonReceiveList, buttonHistory)
};

/// The present box, from the stored answer of "present/list", and the history of what it held.
class PostWindow : public Window<PostWindowView, PostWindowPara, FullScreenWindow> {
protected:
    void SettingView() override;
    void SettingModel() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnCloseBeforeAni() override;

private:
    void FetchHistory();
    void ShowReceipt(const PresentReceive& receipt);
    void ShowTreasure(const PresentReceive& receipt);

    std::optional<PostWindowModel> model;

    OVLO_DESCRIBE(PostWindow, (WindowBase))
};

}  // namespace Ovlo
