/*
 * Launches addresses of four known schemes, and holds notifications by id until they are due.
 * SetAlarm stamps each with a due time, which ShowDueNotifications compares with the clock.
 */
#include "engine/device/DeviceServices.h"

#include "engine/device/Clock.h"
#include "engine/text/Strings.h"

namespace Ovlo {

bool DeviceServices::OpenUrl(const std::string& url) {
    // The lowered copy serves only the comparison: paths can depend on case, so Launch gets the
    // address as written.
    const std::string lowered = ToLower(url);
    for (const char* scheme : {"http://", "https://", "mailto:", "market://"}) {
        if (lowered.starts_with(scheme)) {
            Get().Launch(url);
            return true;
        }
    }
    return false;
}

void DeviceServices::SetNotification(const Notification& notification) {
    SetAlarm(notification, nextRepeats);
}

void DeviceServices::SetAlarm(const Notification& notification, bool repeats) {
    const std::int64_t due =
        Clock::Get().UnixMicroseconds() + notification.delayMilliseconds * 1000;
    alarms[notification.id] = {notification, due, repeats};
}

std::vector<Notification> DeviceServices::PendingNotifications() const {
    std::vector<Notification> pending;
    for (const auto& [id, alarm] : alarms) {
        pending.push_back(alarm.notification);
    }
    return pending;
}

void DeviceServices::ShowDueNotifications() {
    // Walks a copy, because the body erases and sets alarms in the map itself.
    for (const auto& [id, alarm] : std::map(alarms)) {
        if (alarm.dueUnixMicroseconds > Clock::Get().UnixMicroseconds()) {
            continue;
        }
        alarms.erase(id);
        Show(alarm.notification);
        if (alarm.repeats) {
            // The next delay counts from now: with a 5 s delay, one due at 10 s but shown at 12 s
            // returns at 17 s.
            SetAlarm(alarm.notification, true);
        }
    }
}

}  // namespace Ovlo
