#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {
namespace {

// Each pixel of a shrunk page is the mean of the area that it covers, weighted by how much of each
// pixel it covers, so a picture keeps its place and its colours at every shrink.
TEST(Bitmap, AShrunkPixelIsTheMeanOfTheAreaItCovers) {
    // Grey levels 0..35 in a 6 x 6 square, row by row.
    Bitmap square(6, 6, {});
    for (int i = 0; i < 36; ++i) {
        square.pixels[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 255};
    }
    const auto levels = [](const Bitmap& bitmap) {
        std::vector<int> grey;
        for (const Bitmap::Pixel& pixel : bitmap.pixels) {
            grey.push_back(pixel.r);
            EXPECT_EQ(pixel.a, 255);
        }
        return grey;
    };
    struct Case {
        Bitmap::Shrink shrink;
        std::vector<int> grey;
    };
    const Case cases[] = {
        {{1, 1}, levels(square)},
        // (0 + 1 + 6 + 7) / 4 = 3.5, rounded up, as the page halved by itself.
        {{1, 2}, {4, 6, 8, 16, 18, 20, 28, 30, 32}},
        {{1, 3}, {7, 10, 25, 28}},
        // The first pixel covers all of pixel 0, half of 1, half of 6 and a quarter of 7:
        // (0 * 4 + 1 * 2 + 6 * 2 + 7 * 1) / 9 = 2.33.
        {{2, 3}, {2, 4, 5, 7, 10, 12, 13, 15, 20, 22, 23, 25, 28, 30, 31, 33}},
    };
    Bitmap block(4, 4, {});
    for (int i = 0; i < 16; ++i) {
        block.pixels[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 255};
    }
    EXPECT_EQ(levels(block.Shrunk({1, 4})), std::vector<int>{8});
    for (const auto& [shrink, grey] : cases) {
        const Bitmap shrunk = square.Shrunk(shrink);
        EXPECT_EQ(shrunk.width, 6 * shrink.to / shrink.from);
        EXPECT_EQ(levels(shrunk), grey) << shrink.to << "/" << shrink.from;
    }
}

// A small screen keeps a page no larger than it shows it, and only at sizes that keep every
// picture on the page in place.
TEST(Bitmap, APageShrinksToTheSmallestSizeThatKeepsWhatIsShown) {
    using Shrink = Bitmap::Shrink;
    const auto same = [](Shrink a, Shrink b) { return !a.IsSmallerThan(b) && !b.IsSmallerThan(a); };
    struct Keeping {
        float density, needed;
        Shrink shrink;
    };
    const Keeping keeping[] = {
        {3, 0.91f, {1, 3}},    {1.5f, 0.91f, {2, 3}}, {1, 0.91f, {1, 1}}, {3, 1.64f, {2, 3}},
        {1.5f, 1.64f, {1, 1}}, {3, 1.4f, {1, 2}},     {3, 0.5f, {1, 4}},  {3, 3.5f, {1, 1}},
    };
    for (const auto& [density, needed, shrink] : keeping) {
        const Shrink kept = Shrink::Keeping(density, needed);
        EXPECT_TRUE(same(kept, shrink))
            << density << " for " << needed << ": " << kept.to << "/" << kept.from;
    }
    struct Fitting {
        Shrink wanted;
        Bitmap::Size size;
        Shrink shrink;
    };
    const Fitting fitting[] = {
        {{1, 3}, {1008, 948}, {1, 3}}, {{1, 3}, {1000, 940}, {1, 2}}, {{2, 3}, {1000, 940}, {1, 1}},
        {{1, 4}, {1002, 942}, {1, 3}}, {{1, 4}, {1002, 940}, {1, 2}}, {{1, 2}, {7, 5}, {1, 1}},
    };
    for (const auto& [wanted, size, shrink] : fitting) {
        const Shrink fitted = wanted.FittedTo(size);
        EXPECT_TRUE(same(fitted, shrink))
            << size.width << "x" << size.height << ": " << fitted.to << "/" << fitted.from;
    }
    // Within a budget: the largest that fits, no larger than wanted; nothing below a quarter.
    struct Budgeted {
        Shrink wanted;
        Bitmap::Size size;
        std::size_t bytes;
        std::optional<Shrink> shrink;
    };
    const Budgeted budgeted[] = {
        {{1, 1}, {120, 120}, 57600, Shrink{1, 1}},
        {{1, 2}, {120, 120}, 57600, Shrink{1, 2}},
        {{1, 1}, {120, 120}, 57599, Shrink{2, 3}},
        {{1, 1}, {120, 120}, 3600, Shrink{1, 4}},
        {{1, 1}, {120, 120}, 3599, std::nullopt},
        {{1, 1}, {8192, 8192}, 1 << 26, Shrink{1, 2}},
        {{1, 1}, {8191, 8192}, 1 << 26, std::nullopt},
    };
    for (const auto& [wanted, size, bytes, shrink] : budgeted) {
        const std::optional<Shrink> within = wanted.Within(size, bytes);
        EXPECT_EQ(within.has_value(), shrink.has_value()) << size.width << " in " << bytes;
        if (within && shrink) {
            EXPECT_TRUE(same(*within, *shrink))
                << size.width << " in " << bytes << ": " << within->to << "/" << within->from;
        }
    }
}

}  // namespace
}  // namespace Ovlo
