#pragma once

#include <memory>

#include "foundation/Delegates.h"
#include "server/ApiManager.h"
#include "server/ApiMessage.h"

namespace Ovlo {

/// Sends a request. When the server turns it down for good, the player is told so, and
/// `onCancelled` runs once that notice has been closed.
template <class Pack>
void SendRequest(std::shared_ptr<Pack> pack, typename Pack::ResponseCallBack onAnswer,
                 NoParameterDel onCancelled = nullptr) {
    pack->SetResponseCallBack(std::move(onAnswer));
    pack->SetErrorCancelCallBack(
        [onCancelled](int code, const std::string& title, const std::string& message) {
            ApiMessage::ErrorCancelHandring(code, title, message, onCancelled);
        });
    ApiManagerCache::Instance()->Request(std::move(pack));
}

}  // namespace Ovlo
