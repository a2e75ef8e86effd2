#include "engine/device/DeviceServices.h"

#include "engine/core/Strings.h"

namespace Ovlo {

bool DeviceServices::OpenUrl(const std::string& url) {
    const std::string lowered = ToLower(url);
    for (const char* scheme : {"http://", "https://", "mailto:", "market://"}) {
        if (lowered.starts_with(scheme)) {
            Get().Launch(url);
            return true;
        }
    }
    return false;
}

}  // namespace Ovlo
