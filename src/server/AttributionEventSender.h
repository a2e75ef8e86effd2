#pragma once

#include "foundation/Singleton.h"

namespace Ovlo {

/// The game's one contact with the service that tells which advertisement brought a player. It is
/// set up once a run and told of each login; nothing in the game waits for it or hears back.
class AttributionEventSender : public PersistentSingleton<AttributionEventSender> {
public:
    void Login();
    std::string ID() const { return Application::Info().identifier; }

protected:
    void Initialize() override;

private:
    void SDKInit();

    OVLO_DESCRIBE(AttributionEventSender, ())
};

}  // namespace Ovlo
