/*
 * Chooses the folders for the player's settings and cache: both under a given home, or else under
 * the desktop's XDG folders, each with the program's short name.
 */
#include "engine/device/Application.h"

#include <cstdlib>

namespace Ovlo {

namespace {

std::string XdgFolder(const char* variable, const char* belowHome) {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv(variable); folder && *folder) {
        return folder;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at the working directory, as in "./.cache".
    return std::string(home ? home : ".") + belowHome;
}

}  // namespace

void ApplicationInfo::SetHome(const std::string& home, const std::string& shortName) {
    if (home.empty()) {
        settingsFolder = XdgFolder("XDG_DATA_HOME", "/.local/share") + "/" + shortName;
        cacheFolder = XdgFolder("XDG_CACHE_HOME", "/.cache") + "/" + shortName;
    } else {
        settingsFolder = home;
        cacheFolder = home + "/cache";
    }
}

}  // namespace Ovlo
