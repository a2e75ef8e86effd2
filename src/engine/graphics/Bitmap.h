#pragma once

#include <cstddef>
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

    /// A smaller size to show a page at: `to` pixels for every `from` along each side, each the
    /// mean of the area that it covers.
    struct Shrink {
        /// Sides in whole multiples of this fit every shrink.
        static constexpr int FITS_ALL = 12;

        int to = 1;
        int from = 1;

        /// The smallest that keeps at least `needed` pixels a unit of a page of `density`.
        static Shrink Keeping(float density, float needed);
        /// Only sides that are whole multiples of `from` shrink with every picture in its place.
        bool Fits(Size size) const { return size.width % from == 0 && size.height % from == 0; }
        /// The smallest that is no smaller than this one and fits.
        Shrink FittedTo(Size size) const;
        /// The largest that is no larger than this one, fits, and keeps a page of `size` within
        /// `bytes`; nothing where even the smallest would take more.
        std::optional<Shrink> Within(Size size, std::size_t bytes) const;
        std::size_t BytesOf(Size size) const {
            return std::size_t(size.width / from * to) * std::size_t(size.height / from * to) *
                   sizeof(Pixel);
        }
        bool IsSmallerThan(Shrink other) const { return to * other.from < other.to * from; }
        bool IsNone() const { return to == from; }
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
    /// By one of the shrinks that `Shrink::Keeping` gives, else as it is. Pixels beyond the last
    /// whole `from` of a side are left out.
    Bitmap Shrunk(Shrink shrink) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Ovlo
