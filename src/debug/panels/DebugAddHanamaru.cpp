/*
 * Reads a whole number from a debug panel's input field and asks the server to add that many
 * coins. The panel stays open while the request runs and is destroyed by the response callback;
 * the close button destroys it without sending anything.
 */
#include "debug/panels/DebugAddHanamaru.h"

#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"
#include "model/player/ItemManager.h"
#include "server/ApiManager.h"

namespace Ovlo {

const RegisterComponents<DebugAddHanamaru> registered;

void DebugApiAddHanamaru::APIDataCache(const ResponseData& response) {
    // The user's data is touched only when the server reports the update as done.
    if (response.debug_update_user_coin) {
        ItemManager::Instance()->UpdateUserInfo(response.user_get_info);
    }
}

void DebugAddHanamaru::OnCreated() {
    inputField->SetText("1000");
    InputFieldLimitation wholeNumber;
    wholeNumber.contentType = InputField::ContentType::IntegerNumber;
    wholeNumber.Limitation(*inputField);
    buttonClose->OnClick.AddListener([this] { Owner().Destroy(); });
    buttonClick->OnClick.AddListener([this] { Send(); });
}

void DebugAddHanamaru::Send() {
    const std::optional<int> amount = Helper::ParseNumber<int>(inputField->Text());
    // Text that does not parse, such as an empty field, sends nothing and leaves the panel open.
    if (!amount) {
        return;
    }
    const auto pack = std::make_shared<DebugApiAddHanamaru>(*amount);
    pack->SetResponseCallBack([self = Keep(this)](const auto&) { self->Owner().Destroy(); });
    ApiManagerCache::Instance()->Request(pack);
}

}  // namespace Ovlo
