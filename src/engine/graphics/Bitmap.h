#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovlo {

/// Pixels in memory, from the top left, with straight alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    enum class Channels { Rgba, Rgb };

    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill)
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    /// Nothing for anything but a PNG of a sensible size.
    static std::optional<Bitmap> FromPng(std::string_view png);
    /// From the header alone, which costs next to nothing beside decoding. Nothing where `FromPng`
    /// would refuse the header.
    static std::optional<Size> PngSize(std::string_view png);
    std::string ToPng(Channels channels = Channels::Rgba) const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// The other bitmap must fit.
    void Paste(const Bitmap& other, int left, int top);
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Ovlo
