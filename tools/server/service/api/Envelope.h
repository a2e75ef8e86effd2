#pragma once

#include <optional>
#include <string>

#include "service/Settings.h"
#include "service/rules/Master.h"
#include "service/rules/Refusal.h"
#include "service/support/Time.h"

namespace Ovlo::Server {

/// The outcome of a request.
struct Envelope {
    int userId = 0;
    Time now = 0;
    std::string payload = "{}";
    std::optional<Refusal> refusal;
};

/// The JSON text that goes on the wire.
std::string Seal(const Envelope& envelope, const Master& master, const Settings& settings);

}  // namespace Ovlo::Server
