/*
 * Checks that a PNG read in bands of rows, each shrunk by itself, gives the same pixels as one
 * decoded and shrunk whole, and that a file cut short stops giving bands.
 */
#include <gtest/gtest.h>

#include "engine/graphics/PngRows.h"

namespace Ovlo {
namespace {

// The fixed seed gives the same pixels on every run, and neighbouring rows differ, so a row that
// is lost, repeated or misplaced shows in the comparison.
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

TEST(PngRows, APageReadInBandsAndShrunkIsThePageDecodedWholeAndShrunk) {
    struct Case {
        int width, height;
        Bitmap::Channels channels;
        int bandRows;
        Bitmap::Shrink shrink;
    };
    const Case cases[] = {
        {37, 29, Bitmap::Channels::Rgba, 1, {1, 1}},   {37, 29, Bitmap::Channels::Rgb, 4, {1, 1}},
        {64, 62, Bitmap::Channels::Rgba, 6, {1, 2}},   {64, 60, Bitmap::Channels::Rgba, 8, {1, 4}},
        {50, 100, Bitmap::Channels::Rgb, 100, {1, 2}}, {12, 12, Bitmap::Channels::Rgba, 4, {1, 4}},
        {60, 36, Bitmap::Channels::Rgba, 2, {2, 3}},   {36, 60, Bitmap::Channels::Rgb, 5, {1, 3}},
    };
    for (const auto& [width, height, channels, bandRows, shrink] : cases) {
        const std::string png = Noise(width, height).ToPng(channels);
        const Bitmap whole = Bitmap::FromPng(png)->Shrunk(shrink);
        PngRows rows(png);
        ASSERT_TRUE(rows.IsOpen());
        Bitmap banded(whole.width, whole.height, {});
        for (int top = 0; top < whole.height;) {
            // Asking for a multiple of shrink.from keeps a band from ending in the middle of a
            // group of rows that shrink together. Heights need not divide evenly: 29 rows in bands
            // of 4 leave one row for the last.
            const std::optional<Bitmap> band = rows.Read(bandRows * shrink.from);
            ASSERT_TRUE(band);
            const Bitmap part = band->Shrunk(shrink);
            for (int y = 0; y < part.height && top + y < banded.height; ++y) {
                std::copy_n(&part.At(0, y), whole.width, &banded.At(0, top + y));
            }
            // Advances by the rows that came out, as the last band may be shorter than bandRows.
            top += part.height;
        }
        EXPECT_EQ(banded.pixels, whole.pixels) << width << "x" << height << " in " << bandRows;
    }
}

TEST(PngRows, ADamagedPageEndsItsBands) {
    const std::string png = Noise(40, 40).ToPng();
    EXPECT_FALSE(PngRows("not a picture").IsOpen());
    // The header is in the first half, so the file opens and the damage shows only while reading.
    // An undamaged page would give ten bands of 4, making 40.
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
