/*
 * Measures the real time between frames and advances game time by it, capped and scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

#include "engine/device/Clock.h"

namespace Ovlo {

namespace {
constexpr float LONGEST_FRAME = 1.f / 3;
}

double Time::RealtimeSinceStartup() {
    return Clock::Get().SecondsSinceStartup();
}

void Time::BeginFrame() {
    const double now = RealtimeSinceStartup();
    const float realDelta = float(now - std::exchange(frameStart, now));
    // Capped before scaling: a 2-second stall at scale 0.5 adds a sixth of a second.
    deltaTime = std::min(realDelta, LONGEST_FRAME) * timeScale;
    gameTime += deltaTime;
    ++frameCount;
}

}  // namespace Ovlo
