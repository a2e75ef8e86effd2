/*
 * Keeps the two balances on the top bar in step with the player's holdings. A change in the
 * holdings calls the model, which reads the new total and sets its property, and the view writes
 * that into a label.
 */
#include "field/bars/HeaderWindow.h"

#include "engine/scene/ComponentType.h"
#include "foundation/ExUtility.h"
#include "model/player/ItemManager.h"
#include "model/player/PurchaseDataManager.h"

namespace Ovlo {

const RegisterComponents<HeaderWindow, HeaderView> registered;

// Reads both balances once at the start, since the callbacks only report later changes.
HeaderModel::HeaderModel(Subscriber* owner) {
    OnUpdateSlack();
    OnUpdateGoldSlack();
    const auto holdings = ItemManager::Instance();
    holdings->SetCallBack(ObjKind::HANAMARU, owner, [this] { OnUpdateSlack(); });
    holdings->SetCallBack(ObjKind::HANAMARU_GOLD, owner, [this] { OnUpdateGoldSlack(); });
}

void HeaderModel::OnUpdateSlack() {
    SetSlack(PurchaseDataManager::Instance()->FindHanamaru());
}

void HeaderModel::OnUpdateGoldSlack() {
    SetGoldSlack(PurchaseDataManager::Instance()->FindGoldHanamaru(HanamaruGoldID::All));
}

void HeaderView::OnOpenBeforAni(WindowParameter&) {
    // Reads the listener at the click, so it may be set after this runs.
    buttonOption->OnClick.AddListener([this] { OptionButtonClickListener(); });
}

void HeaderView::Follow(const HeaderModel& model) {
    model.SlackNum().Subscribe(this, [this](int num) { slackText->text = std::to_string(num); });
    model.GoldSlackNum().Subscribe(this,
                                   [this](int num) { goldslackText->text = std::to_string(num); });
}

void HeaderView::AllShow(bool on) {
    ExUtility::EnableCanvasGroup(canvasGroup, on);
    canvasGroup->interactable = on;
}

void HeaderWindow::SettingView() {
    WindowBase::SettingView();
    View().OptionButtonClickListener = &WindowShortMake::Menu;
}

void HeaderWindow::SettingModel() {
    // Built in place inside the window, because the callbacks keep the model's address and a moved
    // copy would leave them pointing at the old one.
    View().Follow(headerModel.emplace(this));
}

}  // namespace Ovlo
