#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Ovlo {

// The server's answers and the master tables may hold any number at all. Arithmetic on such numbers
// goes through these, which give the nearest int where the exact result has none.

constexpr int Saturated(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int SaturatedSum(int a, int b) {
    return Saturated(std::int64_t(a) + b);
}

constexpr int SaturatedDifference(int a, int b) {
    return Saturated(std::int64_t(a) - b);
}

constexpr int SaturatedProduct(int a, int b) {
    return Saturated(std::int64_t(a) * b);
}

}  // namespace Ovlo
