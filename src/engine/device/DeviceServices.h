#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace Ovlo {

/// What the phone's system, and the services linked into the game, do for it.
class DeviceServices : public Service<DeviceServices> {
public:
    virtual ~DeviceServices() = default;

    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;

    /// Hands an http, https, mailto or market address to the program that deals with it. Any other
    /// address is refused.
    static bool OpenUrl(const std::string& url);

    /// The service that tells which advertisement brought a player.
    virtual void StartAttribution(const std::string& developerKey, const std::string& appId) = 0;
    virtual void SendAttributionEvent(const std::string& name) = 0;

protected:
    virtual void Launch(const std::string& url) = 0;
};

/// A device that only notes what it was asked to do.
class HeadlessDeviceServices final : public DeviceServices {
public:
    static HeadlessDeviceServices& Get() {
        return dynamic_cast<HeadlessDeviceServices&>(DeviceServices::Get());
    }

    std::string OperatingSystem() const override { return "Headless OS 1.0 (virtual)"; }
    std::string DeviceModel() const override { return "Ovlo (driver)"; }

    void StartAttribution(const std::string&, const std::string&) override {
        attributionEvents.push_back("start");
    }
    void SendAttributionEvent(const std::string& name) override {
        attributionEvents.push_back(name);
    }

    std::vector<std::string> openedUrls;
    std::vector<std::string> attributionEvents;

protected:
    void Launch(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace Ovlo
