#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Ovlo {
namespace {

TEST(WorkersTest, TheirEndWaitsForTheWorkThatStillRuns) {
    // A page laid out beside the frames reads the text's rules and the program's statics, which
    // are gone once the game has ended: the game's end waits for it, and nothing else does.
    constexpr int WORKS = 3;
    auto done = std::make_shared<std::atomic<int>>(0);
    const auto start = std::chrono::steady_clock::now();
    {
        Workers workers;
        for (int i = 0; i < WORKS; ++i) {
            workers.Run([done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ++*done;
            });
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }
    EXPECT_EQ(*done, WORKS);
}

}  // namespace
}  // namespace Ovlo
