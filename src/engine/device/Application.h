#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace Ovlo {

/// What the program is, and where it keeps its files.
struct ApplicationInfo {
    std::string productName;
    std::string identifier;
    std::string version;
    /// Beside the program: the packaged resources, and `streaming/` with the packaged bundles.
    std::string dataFolder;
    /// The player's own: preferences, and what can be fetched again.
    std::string settingsFolder;
    std::string cacheFolder;
    /// Set by the phone's backend.
    int androidApiLevel = 0;

    /// Puts the player's folders in `home`, or in the desktop's usual places when that is empty.
    void SetHome(const std::string& home, const std::string& shortName);
    std::string StreamingAssetsFolder() const { return dataFolder + "/streaming"; }
};

/// The running program: its frame rate, its pauses and its end.
class Application : public Service<Application> {
public:
    explicit Application(ApplicationInfo info) : info(std::move(info)) {}

    static const ApplicationInfo& Info() { return Get().info; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }

    /// The program ends after this frame.
    static void Quit() { Get().isQuitting = true; }
    static bool IsQuitting() { return Get().isQuitting; }

    /// Raised once the scenes are gone, for what the game keeps outside them.
    Event<> onShutdown;

private:
    ApplicationInfo info;
    int targetFrameRate = 30;
    bool isQuitting = false;
};

}  // namespace Ovlo
