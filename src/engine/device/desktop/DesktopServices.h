#pragma once

#include "engine/device/DeviceServices.h"

namespace Ovlo {

/// The phone's services as a Linux desktop can offer them. Attribution events go to
/// "attribution.log" in the cache folder, and nowhere else.
class DesktopServices final : public DeviceServices {
public:
    DesktopServices();

    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceModel() const override { return deviceModel; }

    void StartAttribution(const std::string& developerKey, const std::string& appId) override;
    void SendAttributionEvent(const std::string& name) override;

protected:
    void Launch(const std::string& url) override;
    void Show(const Notification& notification) override;

private:
    /// Starts a program without a shell, and does not wait for it.
    void Spawn(std::vector<std::string> arguments);

    std::string operatingSystem;
    std::string deviceModel;
    std::vector<int> children;
};

}  // namespace Ovlo
