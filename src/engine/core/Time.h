#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Ovlo {

/// The time of the current frame, in seconds. Game time follows the time scale and skips no more
/// than a third of a second however long a frame took; real time does neither.
class Time : public Service<Time> {
public:
    static float DeltaTime() { return Get().deltaTime; }
    static double GameTime() { return Get().gameTime; }
    /// Read from the clock at the call; it runs on while the game is paused.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount() { return Get().frameCount; }

    static float TimeScale() { return Get().timeScale; }
    static void SetTimeScale(float scale) { Get().timeScale = scale; }

    void BeginFrame();

private:
    float deltaTime = 0;
    float timeScale = 1;
    double gameTime = 0;
    double frameStart = 0;
    std::int64_t frameCount = 0;
};

}  // namespace Ovlo
