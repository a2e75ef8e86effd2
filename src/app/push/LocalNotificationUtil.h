#pragma once

#include <cstdint>
#include <string>

namespace Ovlo {

/// What a notification shows.
struct LocalNotificationInfo {
    struct Color32 {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    std::string title;
    std::string message;
    int id = 0;
    Color32 color;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    /// The name of the large icon.
    std::string licon;
};

/// When it shows.
struct LocalNotificationSetting {
    std::int64_t delaySecond = 0;
    std::int64_t timeoutSecond = 0;
    bool repeat = false;
};

/// Hands notifications to the device, which reports no failure.
namespace LocalNotificationUtil {

constexpr char SMALL_ICON[] = "notify_icon_small";
constexpr int SECOND2MILLISECOND = 1000;

/// Returns the id that was used. It replaces a pending notification with that id.
int SendNotification(LocalNotificationInfo info, const LocalNotificationSetting& setting,
                     bool useRandomID);
void CancelNotification(int id);

}  // namespace LocalNotificationUtil

}  // namespace Ovlo
