#pragma once

#include <cstdint>
#include <vector>

namespace Ovlo::Server {

/// SplitMix64. Its whole state is one number, so it is saved with the player and a draw comes out
/// the same whenever it is worked out. Not for secrets.
struct Random {
    std::uint64_t state = 0;

    std::uint64_t Next() {
        std::uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// An independent sequence.
    Random Fork() { return {Next()}; }

    /// Both ends included.
    int Between(int least, int most) {
        return least + static_cast<int>(Next() % static_cast<std::uint64_t>(most - least + 1));
    }

    bool Chance(int percent) { return Between(1, 100) <= percent; }

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices.at(Between(0, static_cast<int>(choices.size()) - 1));
    }
};

}  // namespace Ovlo::Server
