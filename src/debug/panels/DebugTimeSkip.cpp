/*
 * Lets a dropdown choose an amount of time, keeps it in minutes and sends it to the server on OK.
 * Offer has to run first, since Choose looks its index up in the options filled there. Once OK is
 * pressed, isConnect blocks further choices and requests.
 */
#include "debug/panels/DebugTimeSkip.h"

#include <utility>

#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"
#include "foundation/SceneControl.h"
#include "server/ApiManager.h"

namespace Ovlo {

const RegisterComponents<DebugTimeSkip, DebugDaySkip> registered;

void DebugTimeSkip::Offer(std::initializer_list<int> amounts) {
    dropdown->SetValue(0);
    nowValue = 0;
    isConnect = false;
    for (const int amount : amounts) {
        dropdown->options.push_back(std::to_string(amount));
    }
    // Takes up the first option at once, so OK works without a choice. The call is virtual: for
    // DebugDaySkip an option of 1 becomes 1440 minutes.
    OnChageTime(0);
}

void DebugTimeSkip::Choose(int index, int minutesEach) {
    if (isConnect) {
        return;
    }
    const std::optional<int> amount = Helper::ParseNumber<int>(dropdown->options.at(index));
    if (!amount) {
        return dropdown->SetValue(nowValue);
    }
    valueSkipMinute = *amount * minutesEach;
    nowValue = dropdown->GetValue();
}

void DebugTimeSkip::OnClick_OK() {
    if (std::exchange(isConnect, true)) {
        return;
    }
    const auto pack = std::make_shared<ApiDebugTimeSkip>(valueSkipMinute);
    pack->SetResponseCallBack(
        [](const auto&) { SceneControl::Instance()->ChangeScene(SceneID::TrueFirstScene); });
    ApiManagerCache::Instance()->Request(pack);
    Close();
}

void DebugTimeSkip::Close() {
    SetActive(false);
    Owner().Destroy();
}

}  // namespace Ovlo
