#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "service/support/Text.h"

namespace Ovlo::Server {

/// The secrets that the server shares with its clients.
struct AppIdKeys {
    struct Key {
        std::string indexKey;
        std::string hashKey;
    };
    std::vector<Key> keys;
    std::string suffix;

    static AppIdKeys Draw();
    static AppIdKeys FromText(const std::string& text);
    std::string ToText() const;
};

/// What an App-Id header says about the device that sent it.
struct Sender {
    std::string deviceId;
    std::optional<Version> appVersion;
    std::optional<Version> contentVersion;
};

/// Nothing unless the header deciphers and its check value matches.
std::optional<Sender> ReadAppId(const std::string& header, const AppIdKeys& keys);

/// The file appears whole, and only its owner can read it.
void WriteDeployment(const std::filesystem::path& file, const std::string& baseUrl,
                     const AppIdKeys& keys);

}  // namespace Ovlo::Server
