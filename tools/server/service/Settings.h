#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "service/support/Text.h"

namespace Ovlo::Server {

constexpr const char* SETTINGS_FILE = "service.yaml";

/// The operator's switches.
struct Settings {
    bool closed = false;
    bool maintenance = false;
    /// Empty for the standard text.
    std::string maintenanceText;
    bool storeReview = false;
    std::optional<Version> minimumAppVersion;
    int termsVersion = 1;
    std::string contentVersion;
};

/// Reads the settings file, if there is one. Throws if it is malformed or has an unknown key.
Settings ReadSettings(const std::filesystem::path& file, const std::filesystem::path& bundles);

}  // namespace Ovlo::Server
