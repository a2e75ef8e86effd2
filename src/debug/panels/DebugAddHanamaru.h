/*
 * Declares a coin request, its answer and the panel that sends it. The panel builds the pack from
 * the typed amount, and the pack passes the user record in the answer on to the item manager.
 */
#pragma once

#include "model/player/UserInfo.h"
#include "server/ApiPack.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/InputFieldExtension.h"

namespace Ovlo {

struct DebugApiAddHanamaruRequest : ApiRequestParam {
    int coin = 1000;

    OVLO_DESCRIBE(DebugApiAddHanamaruRequest, (), coin)
};

struct DebugApiAddHanamaruResponse : ApiResponseParam {
    // Stays false unless the answer sets it, and then the stored balances are left alone.
    bool debug_update_user_coin = false;
    std::shared_ptr<UserInfo> user_get_info = std::make_shared<UserInfo>();

    OVLO_DESCRIBE(DebugApiAddHanamaruResponse, (), debug_update_user_coin, user_get_info)
};

/// Grants coins. It stores the new balances.
class DebugApiAddHanamaru
    : public ApiPack<DebugApiAddHanamaruRequest, DebugApiAddHanamaruResponse> {
public:
    DebugApiAddHanamaru() : ApiPack(RequestData()) {}
    // The inner empty braces initialise the ApiRequestParam base, so the amount lands in coin: 250
    // gives a request with coin = 250.
    explicit DebugApiAddHanamaru(int coin) : ApiPack({{}, coin}) {}

    std::string GetAPIURL() const override { return "debug/user/coin/update"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

/// Asks the server for the amount of coins that is typed in.
class DebugAddHanamaru : public Component {
protected:
    void OnCreated() override;

private:
    void Send();

    Ref<ButtonExtension> buttonClose;
    Ref<ButtonExtension> buttonClick;
    Ref<InputFieldExtension> inputField;

    OVLO_DESCRIBE(DebugAddHanamaru, (Component), buttonClose, buttonClick, inputField)
};

}  // namespace Ovlo
