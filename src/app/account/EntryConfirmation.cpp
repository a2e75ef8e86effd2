/*
 * Wires one pack to two outcomes: Yes sends it, while No and a refused request share the callback
 * that reopens the stand-by window.
 */
#include "app/account/EntryConfirmation.h"

#include "server/ApiManager.h"
#include "server/ApiMessage.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {

void ConfirmEntry(WindowBase& entry, std::string question, std::shared_ptr<ApiPackBase> pack) {
    const auto bringBack = [] { BaseUIManager::Instance()->SetActiveOpenStandByWindow(); };
    pack->SetErrorCancelCallBack([bringBack](int code, const auto& title, const auto& message) {
        ApiMessage::ErrorCancelHandring(code, title, message, bringBack);
    });
    const auto send = [pack] { ApiManagerCache::Instance()->Request(pack); };

    // The entry window goes to stand-by before the question opens, so bringBack has something to
    // restore. It captures no pointer to the window.
    entry.CloseWindowAndSetStandBy();
    BaseUIManager::Instance()->Open<FlexibleHTextWindow>(std::make_shared<FlexibleTextWindowPara>(
        "確認", std::move(question), ButtonType::YesNo, send, bringBack));
}

}  // namespace Ovlo
