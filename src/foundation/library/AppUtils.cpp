/*
 * Offers a shared text buffer, number parsing with a fallback value, and random draws, on which
 * the picking of spread positions is built.
 */
#include "foundation/library/AppUtils.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "foundation/DateTime.h"

namespace Ovlo::AppUtils {

namespace {

constexpr int BUILDER_CAPACITY = 1024;

std::string m_StringBuilder;
bool m_IsInitRandom = false;

template <class Number>
Number Draw(Number min, Number max) {
    if (min == max) {
        return min;
    }
    // Only a draw with differing ends gets here, so equal ends neither seed nor use up a random
    // number.
    if (!std::exchange(m_IsInitRandom, true)) {
        const DateTime now = DateTime::Now();
        Random::Seed(now.Second() * 1000 + now.Millisecond());
    }
    return Random::Range(std::min(min, max), std::max(min, max));
}

}  // namespace

std::string& CommonStringBuilder() {
    m_StringBuilder.reserve(BUILDER_CAPACITY);
    return m_StringBuilder;
}

void ClearCommonStringBuilder() {
    m_StringBuilder.clear();
}

int StringToInt(std::string_view text, int errValue) {
    return Helper::ParseNumber<int>(text).value_or(errValue);
}

float StringToFloat(std::string_view text, float errValue) {
    return Helper::ParseNumber<float>(text).value_or(errValue);
}

int GetRandom(int min, int max) {
    return Draw(min, max);
}

float GetRandom(float min, float max) {
    return Draw(min, max);
}

std::vector<int> DrawSpreadPositions(int count, int num) {
    if (num < 0) {
        throw std::invalid_argument("cannot pick fewer than none");
    }
    // `count` must be at least `num`, since the loop takes the remainder by a count that shrinks
    // with each pick.
    int position = GetRandom(0, count);
    const int step = count / std::max(num, 1);
    const int middle = step / 2 - 1;
    std::vector<int> positions;
    for (int i = 0; i < num; ++i) {
        // Where the steps are wide enough, picks stray by turns into their first and second half.
        int stray = 0;
        if (middle >= 1 && position >= middle) {
            stray = i % 2 == 0 ? GetRandom(0, middle) : GetRandom(middle, step);
        }
        positions.push_back((position + stray) % count);
        --count;
        // Wraps by the shortened list. For 3 of 10 from a start at 4, the step is 3 and nothing
        // strays: the positions are 4, 7 and then 10 % 8 = 2.
        position = (position + step) % std::max(count, 1);
    }
    return positions;
}

}  // namespace Ovlo::AppUtils
