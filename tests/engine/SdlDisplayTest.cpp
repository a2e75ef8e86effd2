#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/device/sdl/SdlDisplay.h"
#include "engine/graphics/Texture.h"

namespace Ovlo {
namespace {

constexpr Vec2 SCREEN{750, 1334};
constexpr int SIDE = 240;
constexpr std::size_t PAGE = std::size_t(SIDE) * SIDE * 4;

/// Pages that a host might send, valid and each as large as the budget allows a few of, and how
/// often each was read.
struct Pages {
    explicit Pages(int count) : reads(count, 0) {
        const std::string png = Bitmap(SIDE, SIDE, {200, 80, 40, 255}).ToPng();
        for (int i = 0; i < count; ++i) {
            textures.push_back(std::make_shared<Texture>(
                [this, i, png] {
                    ++reads[i];
                    return png;
                },
                1.f));
        }
    }

    /// One frame that shows the first `shown` of them, each over the whole screen.
    DrawList Frame(int shown) const {
        DrawList list;
        list.Reset(SCREEN);
        for (int i = 0; i < shown; ++i) {
            list.AddQuad(textures[i].get(), {}, {{0, 0}, SCREEN}, {{0, 0}, {1, 1}}, {1, 1, 1, 1});
        }
        return list;
    }

    std::vector<int> reads;
    std::vector<std::shared_ptr<Texture>> textures;
};

SdlDisplay DummyDisplay(std::size_t pageBudget) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return SdlDisplay("pages", SCREEN, false, pageBudget);
}

// However many pages a host's bundle shows, the display keeps no more of them than its budget:
// those past it are kept smaller, down to a quarter, and then left out.
TEST(SdlDisplay, PagesPastTheBudgetAreKeptSmallerOrNotAtAll) {
    const std::size_t budget = 4 * PAGE + PAGE / 4 + PAGE / 8;
    SdlDisplay display = DummyDisplay(budget);
    Pages pages(12);
    struct Case {
        int shown;
        std::size_t bytes;
    };
    // Four whole pages; the fifth at a half and the sixth at a third fill what is left.
    const Case cases[] = {
        {4, 4 * PAGE},
        {5, 4 * PAGE + PAGE / 4},
        {6, 4 * PAGE + PAGE / 4 + PAGE / 9},
        {12, 4 * PAGE + PAGE / 4 + PAGE / 9},
    };
    for (const auto& [shown, bytes] : cases) {
        display.Present(pages.Frame(shown));
        EXPECT_EQ(display.PageBytes(), bytes) << shown << " shown";
        EXPECT_LE(display.PageBytes(), budget);
    }
    // A page that was kept smaller, or left out, is not read again at every frame.
    display.Present(pages.Frame(12));
    EXPECT_EQ(pages.reads, std::vector<int>(12, 1));
}

// Pages that no screen has shown for two frames make room for those that one shows, oldest first,
// so those are kept whole however many were shown before; a page that gave way is read again when
// it is shown again. Two sets shown in turn do not make each other be read again at every frame.
TEST(SdlDisplay, PagesThatAreNoLongerShownMakeRoomForThoseThatAre) {
    SdlDisplay display = DummyDisplay(3 * PAGE);
    Pages pages(6);
    const auto show = [&](std::vector<int> shown) {
        DrawList list;
        list.Reset(SCREEN);
        for (const int i : shown) {
            list.AddQuad(pages.textures[std::size_t(i)].get(), {}, {{0, 0}, SCREEN},
                         {{0, 0}, {1, 1}}, {1, 1, 1, 1});
        }
        display.Present(list);
    };
    for (const int i : {0, 1, 2}) {
        show({i});
    }
    show({});
    show({3});
    EXPECT_EQ(display.PageBytes(), 3 * PAGE);
    show({1, 2, 3});
    EXPECT_EQ(pages.reads, std::vector<int>({1, 1, 1, 1, 0, 0})) << "the oldest gave way";
    show({});
    show({});
    show({0, 4, 5});
    EXPECT_EQ(display.PageBytes(), 3 * PAGE) << "each shown page is kept whole";
    EXPECT_EQ(pages.reads, std::vector<int>({2, 1, 1, 1, 1, 1}));

    for (int turn = 0; turn < 4; ++turn) {
        show({1, 2, 3});
        show({0, 4, 5});
    }
    // Those that gave way are looked at once more, and then left out while the others are shown.
    EXPECT_EQ(pages.reads, std::vector<int>({2, 2, 2, 2, 1, 1})) << "read again at every frame";
    EXPECT_LE(display.PageBytes(), 3 * PAGE);
}

}  // namespace
}  // namespace Ovlo
