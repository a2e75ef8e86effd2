#pragma once

#include <map>

#include "app/push/LocalNotificationUtil.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// What a kind of notification is told about the occasion, by key.
using PushState = std::map<std::string, std::int64_t, std::less<>>;

/// A kind of notification: it fills in the content and the timing.
class LocalPushBase {
public:
    virtual ~LocalPushBase() = default;

    virtual LocalNotificationInfo MakeInfo(const PushState& param) const;
    virtual LocalNotificationSetting MakeSetting(const PushState&) const { return {}; }
};

/// Tells, quietly, that the last dish has run out.
class LocalPushLostDish : public LocalPushBase {
public:
    /// The setting's key for the seconds until then.
    static constexpr const char* DELAY = "delay";

    LocalNotificationInfo MakeInfo(const PushState& param) const override;
    LocalNotificationSetting MakeSetting(const PushState& param) const override;
};

/// The kinds of notification and the player's switch for each. They are scheduled when the game
/// goes to the background, and cancelled whenever the player is back.
class LocalPushManager : public SingletonBase<LocalPushManager> {
public:
    /// A kind's value is its notification's id, and its name the key of its switch.
    enum class PushType { Begin, LocalPushLostDish, Max };
    OVLO_DESCRIBE_NESTED_ENUM(PushType, Begin, LocalPushLostDish, Max)

    static constexpr int NOT_SCHEDULED = -1;

    void LocalPushActive(PushType type, bool isActive);
    bool IsLocalPushActive(PushType type) const;

    /// Returns the id. Without a delay above zero, nothing is scheduled.
    int SendNotification(PushType type, const PushState& infoState, const PushState& settingState);
    void CancelNotification(PushType type);
    void CancelNotificationAll();

    void OnAppStart() { CancelNotificationAll(); }
    void OnSuspend(PushType type, const PushState& infoState, const PushState& settingState) {
        SendNotification(type, infoState, settingState);
    }
    void OnResume() { CancelNotificationAll(); }

protected:
    void Initialize() override {}
};

}  // namespace Ovlo
