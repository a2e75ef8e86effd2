#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace Ovlo {

/// A message that the device is to show later, outside the game.
struct Notification {
    int id = 0;
    std::int64_t delayMilliseconds = 0;
    /// How long it stays; 0 leaves that to the device.
    std::int64_t timeoutMilliseconds = 0;
    /// The accent colour, as 0xRRGGBB.
    int rgb = 0;
    /// What runs through the status bar as it arrives.
    std::string ticker;
    std::string title;
    std::string message;
    std::string largeIcon;
    std::string smallIcon;
    std::string applicationId;
    bool sound = false;
    bool vibrate = false;
    bool light = false;

    bool operator==(const Notification&) const = default;
};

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

    /// Local notifications. A phone hands these three on to its system, which outlasts the game;
    /// elsewhere they wait here, and show only while the game runs.
    virtual void SetRepeat(bool repeats) { nextRepeats = repeats; }
    /// Replaces the pending one with that id. It repeats if `SetRepeat` last said so.
    virtual void SetNotification(const Notification& notification);
    virtual void CancelNotification(int id) { alarms.erase(id); }

    std::vector<Notification> PendingNotifications() const;
    /// The engine calls this every frame, also in the background.
    void ShowDueNotifications();

protected:
    virtual void Launch(const std::string& url) = 0;
    virtual void Show(const Notification& notification) = 0;

private:
    struct Alarm {
        Notification notification;
        std::int64_t dueUnixMicroseconds = 0;
        bool repeats = false;
    };

    void SetAlarm(const Notification& notification, bool repeats);

    std::map<int, Alarm> alarms;
    bool nextRepeats = false;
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
    std::vector<Notification> shownNotifications;

protected:
    void Launch(const std::string& url) override { openedUrls.push_back(url); }
    void Show(const Notification& notification) override {
        shownNotifications.push_back(notification);
    }
};

}  // namespace Ovlo
