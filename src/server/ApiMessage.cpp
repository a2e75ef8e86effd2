/*
 * Turns a failed request into an error dialog, with or without a retry, and builds the link to the
 * game's store page.
 */
#include "server/ApiMessage.h"

#include "engine/device/DeviceServices.h"
#include "foundation/SceneControl.h"
#include "model/Deployment.h"
#include "server/ApiManager.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

void ApiMessage::TitleBackCall() {
    SceneControl::Instance()->BackToTitle();
}

void ApiMessage::BasicErrorHandring(int errorCode, const std::string& errorTitle,
                                    const std::string& errorMessage, IApiManager& mng) {
    // Holding a shared pointer keeps the manager alive while the dialog waits, even if the cache
    // has replaced it meanwhile. The manager must therefore be owned by a `shared_ptr`, or
    // `shared_from_this` throws.
    const auto retry = [sender = mng.shared_from_this()] { sender->Retry(); };
    FlexibleTextUtil::TextError(errorTitle, errorMessage, errorCode, retry, &TitleBackCall);
}

void ApiMessage::ErrorCancelHandring(int errorCode, const std::string& errorTitle,
                                     const std::string& errorMessage, NoParameterDel closeDel) {
    FlexibleTextUtil::TextError(errorTitle, errorMessage, errorCode, std::move(closeDel));
}

std::string StoreURL::GetURL() {
    // The `market:` scheme is Android's, and the application's identifier selects the page.
    return "market://details?id=" + Application::Info().identifier;
}

void StoreURL::OpenStoreURL() {
    DeviceServices::OpenUrl(GetURL());
}

std::string StoreURL::GetIOSStoreID() {
    return Deployment::Current().Setting("ios_store_id");
}

}  // namespace Ovlo
