#pragma once

#include <stdexcept>

namespace Ovlo::Drive {

/// A line of the script did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Ovlo::Drive
