/*
 * Keeps a switch per kind of notification and schedules or cancels kinds by their enum value.
 * Sending creates the kind's object, lets it fill in content and timing, and passes both to the
 * device helper. The enum value serves as the id, so cancelling needs no record of what was sent.
 */
#include "app/push/LocalPushManager.h"

#include "engine/device/Preferences.h"

namespace Ovlo {

namespace {

using PushType = LocalPushManager::PushType;

/// Null for the two bounds.
std::unique_ptr<LocalPushBase> NewKind(PushType type) {
    // A new kind needs a branch here besides its class and enum value; otherwise SendNotification
    // returns NOT_SCHEDULED.
    return type == PushType::LocalPushLostDish ? std::make_unique<LocalPushLostDish>() : nullptr;
}

}  // namespace

LocalNotificationInfo LocalPushBase::MakeInfo(const PushState&) const {
    LocalNotificationInfo info;
    info.title = Application::Info().productName;
    info.color = {255, 68, 68, 255};
    info.sound = info.vibrate = info.light = true;
    info.licon = "notify_icon_large";
    return info;
}

LocalNotificationInfo LocalPushLostDish::MakeInfo(const PushState& param) const {
    LocalNotificationInfo info = LocalPushBase::MakeInfo(param);
    info.message = "りょうりがなくなったよ！";
    // Undoes the base's defaults, which turn all three on.
    info.sound = info.vibrate = info.light = false;
    return info;
}

LocalNotificationSetting LocalPushLostDish::MakeSetting(const PushState& param) const {
    LocalNotificationSetting setting = LocalPushBase::MakeSetting(param);
    // Without a DELAY entry the delay stays zero, and SendNotification then schedules nothing.
    if (const auto delay = param.find(DELAY); delay != param.end()) {
        setting.delaySecond = delay->second;
    }
    return setting;
}

void LocalPushManager::LocalPushActive(PushType type, bool isActive) {
    Preferences::SetInt(EnumName(type), isActive ? 1 : 0);
}

bool LocalPushManager::IsLocalPushActive(PushType type) const {
    // The fallback of 1 keeps a kind on until the player switches it off.
    return Preferences::GetInt(EnumName(type), 1) != 0;
}

int LocalPushManager::SendNotification(PushType type, const PushState& infoState,
                                       const PushState& settingState) {
    const std::unique_ptr<LocalPushBase> kind = NewKind(type);
    if (!kind) {
        return NOT_SCHEDULED;
    }
    LocalNotificationInfo info = kind->MakeInfo(infoState);
    // Fixed for each kind, so a new notification replaces the pending one of the same kind.
    info.id = int(type);
    const LocalNotificationSetting setting = kind->MakeSetting(settingState);
    if (setting.delaySecond <= 0) {
        return NOT_SCHEDULED;
    }
    return LocalNotificationUtil::SendNotification(info, setting, false);
}

void LocalPushManager::CancelNotification(PushType type) {
    if (type != PushType::Begin && type != PushType::Max) {
        LocalNotificationUtil::CancelNotification(int(type));
    }
}

void LocalPushManager::CancelNotificationAll() {
    // Both bounds are left out: with Begin at 0 and Max at 2, just id 1 is cancelled.
    for (int id = int(PushType::Begin) + 1; id < int(PushType::Max); ++id) {
        CancelNotification(PushType(id));
    }
}

}  // namespace Ovlo
