#pragma once

#include <stdexcept>
#include <string>

namespace Ovlo::Drive {

/// A line of the script did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Expect(bool holds, const std::string& problem) {
    if (!holds) {
        throw Failure(problem);
    }
}

}  // namespace Ovlo::Drive
