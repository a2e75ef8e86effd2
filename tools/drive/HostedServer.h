#pragma once

#include <map>
#include <memory>
#include <string>

#include "main/Game.h"

namespace Ovlo::Server {
class LocalServer;
}

namespace Ovlo::Drive {

/// The local server inside the driver: in the run's home, with its seed and on the game's clock.
class HostedServer {
public:
    explicit HostedServer(const GameOptions& options);
    ~HostedServer();

    std::string DeploymentFile() const;

    /// Makes the device a "settled" or "rich" player's, with the content already downloaded.
    void Settle(const std::string& preset);
    /// These two take what docs/SERVER.md lists.
    void Arrange(const std::string& command);
    void SetSwitch(const std::string& key, const std::string& value);

private:
    void FillCache() const;

    std::string bundlesFolder;
    std::unique_ptr<Server::LocalServer> server;
    std::map<std::string, std::string> switches;
};

}  // namespace Ovlo::Drive
