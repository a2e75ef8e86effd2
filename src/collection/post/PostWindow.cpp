/*
 * Shows the presents waiting for the player and, in a second tab, those already received. The view
 * raises delegates, PostWindow wires them to the model, and the model talks to the server; each
 * list that comes back goes into presentDatas, whose subscriber redraws the receive tab. The
 * history bypasses the model: the window fetches it on a tap and hands it straight to the view. An
 * answer can arrive after the window has gone, so the request callbacks check for that before they
 * touch anything.
 */
#include "collection/post/PostWindow.h"

#include "collection/closeup/CharaUpGetTreasureWindow.h"
#include "collection/post/PresentReceiveWindow.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "foundation/DataStore.h"
#include "foundation/ExUtility.h"
#include "foundation/Helper.h"
#include "model/player/ItemManager.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "shop/ads/VideoAd.h"
#include "ui/dialogs/TextWindow.h"

namespace Ovlo {

const RegisterComponents<PostWindow, PostWindowView> registered;

namespace {

constexpr const char* TEXT_COUNT_LIMIT = "最新の{0}件が表示されます";
// This number appears in the text and limits nothing here: Fill adds a row for each present it is
// given.
constexpr int MOST_PRESENTS_SHOWN = 100;

// Rows are added without a layout pass and laid out once at the end. The row type follows the
// present type, which the tap handler in SettingView relies on when it casts a row back.
template <class Present>
void Fill(EndlessList& list, const std::vector<std::shared_ptr<Present>>& presents) {
    list.ClearAllItem();
    for (const std::shared_ptr<Present>& present : presents) {
        list.AddDataWithoutResetUI(std::make_shared<PostItemData<Present>>(present));
    }
    list.ResetAllItemPosAndData();
}

}  // namespace

PostWindowModel::PostWindowModel(Component& window)
    : window(window), videoAdReceiver(VideoAdInitializer::PostVideoInitializer()->Create(window)) {
    // Without a stored answer the list stays empty until a server answer fills it.
    if (const auto box = Stored<PresentGetList>()) {
        presentDatas.Set(box->present_data);
    }
    videoAdReceiver->onCloseListener = [this](bool isWatched) {
        if (isWatched) {
            VideoAdSuccess();
        }
    };
}

void PostWindowModel::ReceiveAll() {
    // The request carries the first id that is not 0: a box with the ids 0, 0, 17 sends 17. If
    // there is none, it sends 0.
    const auto first =
        Helper::Find(presentDatas.Get(), [](const auto& present) { return present->id != 0; });
    Receive(first ? first->id : 0, true, AllItemReciveListener);
}

void PostWindowModel::ReceiveOne(const PostReceiveItemData& row) {
    const PresentGet& present = *row.Data;
    if (present.IsVideoAd()) {
        return videoAdReceiver->LoadAndShow();
    }
    Receive(present.id, false,
            present.IsTreasure() ? TreasureReciveListener : OneItemReciveListener);
}

void PostWindowModel::Receive(int id, bool isAll, ReceiptDel listener) {
    // The model lives inside the window, so alive has to be tested before any member is used.
    // Testing it first also keeps the refusal dialog from opening once the window has gone.
    const auto onAnswer = [this, alive = window, listener](const ApiPresentReceiveResponse& e) {
        if (!alive || NotRecive(e.present_receive)) {
            return;
        }
        // The listener comes first because it reads the items before UpdateItemSum is given them.
        // By now receive_obj is known to hold something, which ShowTreasure needs for its at(0).
        listener(e.present_receive);
        presentDatas.Set(e.present_get_list->present_data);
        ItemManager::Instance()->UpdateItemSum(e.present_receive.receive_obj);
    };
    SendRequest(std::make_shared<ApiPresentReceive>(id, isAll), onAnswer);
}

void PostWindowModel::VideoAdSuccess() {
    SendRequest(std::make_shared<ApiVideoAdFromPost>(), [this, alive = window](const auto& e) {
        if (alive) {
            presentDatas.Set(e.present_get_list->present_data);
        }
    });
}

bool PostWindowModel::NotRecive(const PresentReceive& receipt) {
    if (!receipt.receive_obj.empty()) {
        return false;
    }
    BaseUIManager::Instance()->Open<TextWindow>(
        std::make_shared<TextWindowPara>(TextWindowType::OK, receipt.message));
    return true;
}

void PostWindowView::OnOpenBeforAni(WindowParameter&) {
    textUpperLevelCountLimit->text = Format(TEXT_COUNT_LIMIT, MOST_PRESENTS_SHOWN);
    // The lambdas look the delegates up at each tap, so it does not matter whether SettingView
    // assigns them before or after this runs.
    buttonReceiveAll->OnClick.AddListener([this] { OnButtonReceiveAllListener(); });
    buttonReceiveList->OnClick.AddListener([this] { OnButtonReceiveListener(); });
    buttonHistory->OnClick.AddListener([this] { OnButtonHistoryListener(); });
}

void PostWindowView::ReceiveListChanged(const PresentList& data) {
    Fill(*endlessListReceive, data);
    receiveZeroCountInfo->SetActive(data.empty());
    buttonReceiveAll->interactable = !data.empty();
    ChangeCanvasGroup(true);
}

void PostWindowView::HistoryListChanged(const std::vector<std::shared_ptr<PresentHistory>>& data) {
    Fill(*endlessListHistory, data);
    historyZeroCountInfo->SetActive(data.empty());
    ChangeCanvasGroup(false);
}

void PostWindowView::ChangeCanvasGroup(bool isPostReceive) {
    ExUtility::EnableCanvasGroup(receiveRootObject, isPostReceive);
    ExUtility::EnableCanvasGroup(historyRootObject, !isPostReceive);
}

void PostWindow::SettingView() {
    WindowBase::SettingView();
    View().OnButtonReceiveAllListener = [this] { model->ReceiveAll(); };
    View().OnButtonReceiveListener = [this] { View().ChangeCanvasGroup(true); };
    View().OnButtonHistoryListener = [this] { FetchHistory(); };
    View().endlessListReceive->Init([this](Ref<EndlessListItem> row) {
        // Fill puts PostReceiveItemData rows into this list; a row of another type would make this
        // reference cast throw std::bad_cast.
        model->ReceiveOne(dynamic_cast<const PostReceiveItemData&>(*row->Data()));
    });
    View().endlessListHistory->Init(nullptr);
}

void PostWindow::SettingModel() {
    model.emplace(*this);
    model->AllItemReciveListener = [this](const auto& receipt) { ShowReceipt(receipt); };
    // This takes the listener as it stands now, so it has to follow the line above.
    model->OneItemReciveListener = model->AllItemReciveListener;
    model->TreasureReciveListener = [this](const auto& receipt) { ShowTreasure(receipt); };
    model->PresentDatas().Subscribe(
        this, [this](const PresentList& presents) { View().ReceiveListChanged(presents); });
}

void PostWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    ShowField(false);
}

void PostWindow::OnCloseBeforeAni() {
    WindowBase::OnCloseBeforeAni();
    ShowField(true);
}

void PostWindow::FetchHistory() {
    SendRequest(std::make_shared<ApiPresentHistory>(), [self = Ref(this)](const auto& e) {
        if (self) {
            self->View().HistoryListChanged(e.present_get_history_list);
        }
    });
}

void PostWindow::ShowReceipt(const PresentReceive& receipt) {
    baseUIManager->Open<PresentReceiveWindow>(std::make_shared<PresentReceiveWindowPara>(receipt));
}

void PostWindow::ShowTreasure(const PresentReceive& receipt) {
    const auto para =
        std::make_shared<CharaUpGetTreasureWindowPara>(receipt.receive_obj.at(0)->obj_id);
    // The header stays away from the opening of the treasure window until its closing animation
    // has ended.
    para->OnOpen = [] { ShowHeader(false); };
    para->OnCloseAniEnd = [] { ShowHeader(true); };
    baseUIManager->Open<CharaUpGetTreasureWindow>(para);
}

}  // namespace Ovlo
