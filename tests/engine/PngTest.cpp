/*
 * Checks that the size told from a PNG's header matches the decoded picture, and that the header
 * check and the decoder refuse the same damaged or oversized input.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {
namespace {

TEST(Png, TheHeaderTellsTheSizeThatDecodingGives) {
    const struct {
        int width;
        int height;
        Bitmap::Channels channels;
    } pictures[] = {{1, 1, Bitmap::Channels::Rgba},
                    {40, 20, Bitmap::Channels::Rgba},
                    {3, 517, Bitmap::Channels::Rgb},
                    {8192, 2, Bitmap::Channels::Rgb}};
    for (const auto& [width, height, channels] : pictures) {
        const std::string png = Bitmap(width, height, {9, 8, 7, 255}).ToPng(channels);
        const Bitmap decoded = Bitmap::FromPng(png).value();
        EXPECT_EQ(Bitmap::PngSize(png), (Bitmap::Size{decoded.width, decoded.height}));
        EXPECT_EQ(Bitmap::PngSize(png), (Bitmap::Size{width, height}));
    }
}

TEST(Png, AHeaderThatDecodingWouldRefuseTellsNoSize) {
    const std::string png = Bitmap(40, 20, {}).ToPng();
    // One pixel wider than the 8192 accepted above, so the two tests pin the limit from both
    // sides.
    const std::string tooWide = Bitmap(8193, 1, {}).ToPng();
    // The cuts leave the signature alone, then a header that ends after its width, then one that
    // lacks the last byte of its checksum.
    for (const std::string& refused :
         {std::string(), png.substr(0, 8), png.substr(0, 20), png.substr(0, 32),
          "GIF89a" + png.substr(6), std::string(100, 'x'), tooWide}) {
        EXPECT_EQ(Bitmap::PngSize(refused), std::nullopt) << refused.size();
        EXPECT_FALSE(Bitmap::FromPng(refused)) << refused.size();
    }
}

}  // namespace
}  // namespace Ovlo
