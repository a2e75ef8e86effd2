#pragma once

#include <mutex>
#include <string>

#include "service/Deployment.h"
#include "service/ServerOptions.h"
#include "service/Settings.h"
#include "service/Store.h"
#include "service/api/Envelope.h"
#include "service/rules/Master.h"

namespace Ovlo::Server {

/// An API request as it came off the wire; nothing in it is trusted yet.
struct WireRequest {
    std::string path;
    std::string appId;
    std::string apiParam;
};

/// Takes a request from the wire to its envelope: checks the sender, applies the service's gates,
/// runs the endpoint inside one transaction and remembers the answer for a retry.
/// Any thread may call it; requests are handled one at a time.
class Backend {
public:
    explicit Backend(const ServerOptions& options);

    std::string Answer(const WireRequest& request);

    const AppIdKeys& Keys() const { return m_Keys; }
    std::string ContentVersion();
    std::string CreatePlayer(const std::string& deviceId, PlayerPreset preset);
    void Arrange(const std::string& deviceId, const std::string& command);

private:
    void Handle(const WireRequest& request, Envelope& envelope);
    void RefreshSettings();
    Time Now() const;

    const ServerOptions m_Options;
    const Master m_Master;
    const std::uint64_t m_Seed;
    std::mutex m_Mutex;
    Settings m_Settings;
    Store m_Store;
    const AppIdKeys m_Keys;
};

}  // namespace Ovlo::Server
