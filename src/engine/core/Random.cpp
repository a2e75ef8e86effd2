/*
 * Both ranges draw from one generator, so a repeat needs the same order of calls as well as the
 * seed.
 */
#include "engine/core/Random.h"

#include <random>

namespace Ovlo::Random {

namespace {
std::mt19937_64 generator;
}

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

float Range(float min, float max) {
    constexpr int STEPS = 1 << 24;
    // The draw can equal `STEPS`, which makes the fraction 1 and so includes `max`.
    return min + (max - min) * (float(Range(0, STEPS + 1)) / STEPS);
}

}  // namespace Ovlo::Random
