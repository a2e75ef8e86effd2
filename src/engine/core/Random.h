#pragma once

#include <cstdint>

/// The one source of chance in the game, so that a run repeats from its seed.
namespace Ovlo::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but excluding `max`; `min` when that leaves nothing.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace Ovlo::Random
