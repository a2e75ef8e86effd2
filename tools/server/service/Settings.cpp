/*
 * Builds the settings from two sources: the version file among the bundles and the operator's YAML
 * file. ReadSettings starts from the defaults in Settings, fills in the packed content version,
 * then lets Set apply the YAML file entry by entry. A missing file or key leaves the earlier value
 * in place, while an unknown key or a malformed value throws, so a half-read result is never
 * returned.
 */
#include "service/Settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Ovlo::Server {
namespace {

/// What a client says it holds before its first download.
constexpr const char* NO_CONTENT_VERSION = "0.0.1";

std::string PackedVersion(const std::filesystem::path& bundles) {
    // A missing version file yields NO_CONTENT_VERSION. The cut drops a line end or anything after
    // a space: "1.4.2\r\n" gives "1.4.2".
    const std::string text = ReadFile(bundles / "version").value_or(NO_CONTENT_VERSION);
    return text.substr(0, text.find_first_of(" \r\n"));
}

Version RequireVersion(const std::string& text) {
    const auto version = ParseVersion(text);
    if (!version) {
        throw std::runtime_error(fmt::format("\"{}\" is not a dotted version", text));
    }
    return *version;
}

void Set(Settings& settings, const std::string& key, const YAML::Node& value) {
    if (key == "closed") {
        settings.closed = value.as<bool>();
    } else if (key == "maintenance") {
        settings.maintenance = value.as<bool>();
    } else if (key == "maintenance_text") {
        settings.maintenanceText = value.as<std::string>();
    } else if (key == "store_review") {
        settings.storeReview = value.as<bool>();
    } else if (key == "minimum_app_version") {
        settings.minimumAppVersion = RequireVersion(value.as<std::string>());
    } else if (key == "terms_version") {
        settings.termsVersion = value.as<int>();
    } else if (key == "content_version") {
        settings.contentVersion = value.as<std::string>();
        // Kept as text, as Seal sends it; parsed here only to refuse a malformed one.
        RequireVersion(settings.contentVersion);
    } else {
        throw std::runtime_error(fmt::format("unknown setting \"{}\"", key));
    }
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file, const std::filesystem::path& bundles) {
    Settings settings;
    settings.contentVersion = PackedVersion(bundles);
    try {
        // A missing or empty file parses to a null node, which has no entries to loop over.
        const YAML::Node root = YAML::Load(ReadFile(file).value_or(""));
        if (!root.IsNull() && !root.IsMap()) {
            throw std::runtime_error("expected lines of \"key: value\"");
        }
        for (const auto& entry : root) {
            Set(settings, entry.first.as<std::string>(), entry.second);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return settings;
}

}  // namespace Ovlo::Server
