#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "service/ServerOptions.h"

namespace Ovlo::Server {

/// The stand-in for the game service, on a loopback port. It answers from construction to
/// destruction, on threads of its own. Failures are thrown, with a message fit for a person.
class LocalServer {
public:
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    int Port() const;
    /// The addresses and keys that a client needs.
    std::filesystem::path DeploymentFile() const;
    /// Maintenance, closing, versions and store review. Read anew for every request.
    std::filesystem::path SettingsFile() const;
    /// The version under which the bundles are served now.
    std::string ContentVersion() const;

    /// Gives the device a ready-made player, in place of any it had. Returns the user id that the
    /// device keeps as `cryptId`.
    std::string CreatePlayer(const std::string& deviceId, PlayerPreset preset);

    /// Changes the device's player behind the rules' back, to set a scene: "hold coin 0",
    /// "visitor 1 2001 question 3". docs/SERVER.md lists the commands.
    void Arrange(const std::string& deviceId, const std::string& command);

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace Ovlo::Server
