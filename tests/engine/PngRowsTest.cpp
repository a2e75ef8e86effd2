#include <gtest/gtest.h>

#include "engine/graphics/PngRows.h"

namespace Ovlo {
namespace {

Bitmap Noise(int width, int height) {
    Bitmap bitmap(width, height, {});
    std::uint32_t state = 12345;
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8),
                 std::uint8_t(state >> 4)};
    }
    return bitmap;
}

Bitmap Halved(Bitmap bitmap, int times) {
    for (int i = 0; i < times; ++i) {
        bitmap = bitmap.Halved();
    }
    return bitmap;
}

TEST(PngRows, APageReadInBandsAndHalvedIsThePageDecodedWholeAndHalved) {
    struct Case {
        int width, height;
        Bitmap::Channels channels;
        int bandRows, halvings;
    };
    const Case cases[] = {
        {37, 29, Bitmap::Channels::Rgba, 1, 0},   {37, 29, Bitmap::Channels::Rgb, 4, 0},
        {64, 61, Bitmap::Channels::Rgba, 6, 1},   {64, 63, Bitmap::Channels::Rgba, 8, 2},
        {50, 100, Bitmap::Channels::Rgb, 100, 1}, {9, 7, Bitmap::Channels::Rgba, 4, 2},
    };
    for (const auto& [width, height, channels, bandRows, halvings] : cases) {
        const std::string png = Noise(width, height).ToPng(channels);
        const Bitmap whole = Halved(*Bitmap::FromPng(png), halvings);
        PngRows rows(png);
        ASSERT_TRUE(rows.IsOpen());
        Bitmap banded(whole.width, whole.height, {});
        for (int top = 0; top < whole.height;) {
            const std::optional<Bitmap> band = rows.Read(bandRows << halvings);
            ASSERT_TRUE(band);
            const Bitmap half = Halved(*band, halvings);
            for (int y = 0; y < half.height && top + y < banded.height; ++y) {
                std::copy_n(&half.At(0, y), whole.width, &banded.At(0, top + y));
            }
            top += half.height;
        }
        EXPECT_EQ(banded.pixels, whole.pixels) << width << "x" << height << " in " << bandRows;
    }
}

TEST(PngRows, ADamagedPageEndsItsBands) {
    const std::string png = Noise(40, 40).ToPng();
    EXPECT_FALSE(PngRows("not a picture").IsOpen());
    PngRows rows(png.substr(0, png.size() / 2));
    ASSERT_TRUE(rows.IsOpen());
    int read = 0;
    while (rows.Read(4)) {
        read += 4;
    }
    EXPECT_LT(read, 40);
    EXPECT_FALSE(rows.Read(4));
}

}  // namespace
}  // namespace Ovlo
