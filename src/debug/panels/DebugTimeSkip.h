#pragma once

#include "engine/widgets/Dropdown.h"
#include "server/ApiPack.h"

namespace Ovlo {

struct ApiDebugTimeSkipRequest : ApiRequestParam {
    /// In minutes.
    int change_time = 0;

    OVLO_DESCRIBE(ApiDebugTimeSkipRequest, (), change_time)
};

struct ApiDebugTimeSkipResponse : ApiResponseParam {
    bool debug_update_user_time = false;

    OVLO_DESCRIBE(ApiDebugTimeSkipResponse, (), debug_update_user_time)
};

/// Moves the player's clock on the server forward.
class ApiDebugTimeSkip : public ApiPack<ApiDebugTimeSkipRequest, ApiDebugTimeSkipResponse> {
public:
    explicit ApiDebugTimeSkip(int time) : ApiPack({{}, time}) {}

    std::string GetAPIURL() const override { return "debug/user/time/update"; }
};

/// Skips some minutes, then starts over from the title so that every screen has the new time.
class DebugTimeSkip : public Component {
public:
    virtual void Init() { Offer({1, 10, 20, 30, 55, 59, 60, 120}); }
    virtual void OnChageTime(int value) { Choose(value, 1); }
    void OnClick_OK();
    void Close();

protected:
    void Offer(std::initializer_list<int> amounts);
    void Choose(int index, int minutesEach);

private:
    Ref<Dropdown> dropdown;
    int valueSkipMinute = 0;
    int nowValue = 0;
    bool isConnect = false;

    OVLO_DESCRIBE(DebugTimeSkip, (Component), dropdown, OnChageTime, OnClick_OK, Close)
};

/// The same, by whole days.
class DebugDaySkip : public DebugTimeSkip {
public:
    void Init() override { Offer({1, 2, 3, 7, 10, 20, 30, 59}); }
    void OnChageTime(int value) override { Choose(value, 24 * 60); }

    OVLO_DESCRIBE(DebugDaySkip, (DebugTimeSkip))
};

}  // namespace Ovlo
