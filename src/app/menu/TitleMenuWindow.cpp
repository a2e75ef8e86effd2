/*
 * Runs the menu of the title screen. Each button but the back button opens another window through
 * baseUIManager without closing this one. Clearing the cache asks a yes/no question first;
 * ClearCache is the callback of that question and reports the result in a second dialog.
 */
#include "app/menu/TitleMenuWindow.h"

#include "app/account/TransferDoWindow.h"
#include "app/menu/HelpWindow.h"
#include "content/AssetBundleManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {

const RegisterComponents<TitleMenuWindow, TitleMenuWindowView> registered;

namespace {

// Tells the player that the data is downloaded again when the game starts and that user
// information is not reset.
constexpr const char* TEXT_CACHE_QUESTION =
    "\nアプリのキャッシュデータを\n削除しますか？\n\n"
    "キャッシュクリア後はゲーム開始時に\n最新データがダウンロードされます\n\n\n"
    "※ユーザー情報が初期化される\nことはありません\n\n";
constexpr const char* TEXT_CACHE_CLEARED = "\n\n\nキャッシュデータを削除しました\n\n\n\n\n";
constexpr const char* TEXT_CACHE_KEPT = "\n\n\nキャッシュデータを\n削除できませんでした\n\n\n\n";

void ClearCache() {
    // The result picks the dialog: true reports the deletion, false that the data could not be
    // deleted.
    if (AssetBundleManager::Instance()->CacheClear()) {
        FlexibleTextUtil::Text("キャッシュクリア成功", TEXT_CACHE_CLEARED, ButtonType::NO);
    } else {
        FlexibleTextUtil::Text("キャッシュクリア失敗", TEXT_CACHE_KEPT, ButtonType::NO);
    }
}

}  // namespace

void TitleMenuWindow::SettingView() {
    WindowBase::SettingView();
    buttonTranceferDo->OnClick.AddListener([this] { OnTransferDo(); });
    buttonCacheClear->OnClick.AddListener([this] { OnCacheClear(); });
    buttonBackContact->OnClick.AddListener([this] { OnContact(); });
    buttonBack->OnClick.AddListener([this] { CloseWindow(); });
}

void TitleMenuWindow::OnTransferDo() {
    baseUIManager->Open<TransferDoWindow>();
}

void TitleMenuWindow::OnCacheClear() {
    // Nothing is deleted here. ClearCache is only handed over, and the second callback is left
    // null.
    const auto question = std::make_shared<FlexibleTextWindowPara>(
        "キャッシュクリア", TEXT_CACHE_QUESTION, ButtonType::YesNo, &ClearCache, nullptr);
    question->NegativeButtonTextChanged("いいえ");
    baseUIManager->Open<FlexibleHTextWindow>(question);
}

void TitleMenuWindow::OnContact() {
    // The same window as the field menu's help, under a different title.
    baseUIManager->Open<HelpWindow>(std::make_shared<HelpWindowPara>("お問い合わせ"));
}

}  // namespace Ovlo
