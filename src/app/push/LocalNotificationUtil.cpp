/*
 * Turns a notification's content and timing into one device request, and returns the id used so
 * that a caller can cancel it later.
 */
#include "app/push/LocalNotificationUtil.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceServices.h"

namespace Ovlo::LocalNotificationUtil {

int SendNotification(LocalNotificationInfo info, const LocalNotificationSetting& setting,
                     bool useRandomID) {
    if (useRandomID) {
        // Changes the local copy of info, so the return value is how the caller learns the random
        // id.
        info.id = Random::Range(0, INT_MAX);
    }
    DeviceServices& device = DeviceServices::Get();
    // Repeating is set by its own call before the request, which does not carry it.
    device.SetRepeat(setting.repeat);
    // Seconds become milliseconds in 64 bits: 90 gives 90000. The colour is packed as 0xRRGGBB, so
    // 255, 68, 68 gives 0xFF4444, and alpha is not passed on. The message doubles as the ticker.
    device.SetNotification({.id = info.id,
                            .delayMilliseconds = setting.delaySecond * SECOND2MILLISECOND,
                            .timeoutMilliseconds = setting.timeoutSecond * SECOND2MILLISECOND,
                            .rgb = info.color.r << 16 | info.color.g << 8 | info.color.b,
                            .ticker = info.message,
                            .title = info.title,
                            .message = info.message,
                            .largeIcon = info.licon,
                            .smallIcon = SMALL_ICON,
                            .applicationId = Application::Info().identifier,
                            .sound = info.sound,
                            .vibrate = info.vibrate,
                            .light = info.light});
    return info.id;
}

void CancelNotification(int id) {
    DeviceServices::Get().CancelNotification(id);
}

}  // namespace Ovlo::LocalNotificationUtil
