#include "engine/graphics/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <ranges>

// PNG goes through libpng itself: SDL_image would copy every picture once more, and load half a
// dozen other codecs at each start.

namespace Ovlo {

namespace {
constexpr png_uint_32 LONGEST_SIDE = 8192;
/// From the smallest up; each fits sides of `Shrink::FITS_ALL`.
constexpr Bitmap::Shrink SHRINKS[] = {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {1, 1}};
}  // namespace

Bitmap::Shrink Bitmap::Shrink::Keeping(float density, float needed) {
    for (const Shrink shrink : SHRINKS) {
        if (density * float(shrink.to) / float(shrink.from) >= needed) {
            return shrink;
        }
    }
    return {};
}

Bitmap::Shrink Bitmap::Shrink::FittedTo(Size size) const {
    for (const Shrink shrink : SHRINKS) {
        if (!shrink.IsSmallerThan(*this) && shrink.Fits(size)) {
            return shrink;
        }
    }
    return {};
}

std::optional<Bitmap::Shrink> Bitmap::Shrink::Within(Size size, std::size_t bytes) const {
    for (const Shrink shrink : std::views::reverse(SHRINKS)) {
        if (!IsSmallerThan(shrink) && shrink.Fits(size) && shrink.BytesOf(size) <= bytes) {
            return shrink;
        }
    }
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::optional<Bitmap> bitmap;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) &&
        std::max(image.width, image.height) <= LONGEST_SIDE) {
        image.format = PNG_FORMAT_RGBA;
        bitmap.emplace(int(image.width), int(image.height), Pixel());
        if (!png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) {
            bitmap.reset();
        }
    }
    png_image_free(&image);
    return bitmap;
}

std::optional<Bitmap::Size> Bitmap::PngSize(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::optional<Size> size;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) &&
        std::max(image.width, image.height) <= LONGEST_SIDE) {
        size = Size{int(image.width), int(image.height)};
    }
    png_image_free(&image);
    return size;
}

std::string Bitmap::ToPng(Channels channels) const {
    std::vector<std::uint8_t> rgb;
    for (std::size_t i = 0; channels == Channels::Rgb && i < pixels.size(); ++i) {
        rgb.insert(rgb.end(), {pixels[i].r, pixels[i].g, pixels[i].b});
    }
    const void* samples = rgb.empty() ? static_cast<const void*>(pixels.data()) : rgb.data();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = rgb.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Unfiltered rows suit flat colours, and decode fastest.
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(length, '\0');
    const bool isWritten =
        png_image_write_to_memory(&image, png.data(), &length, false, samples, 0, nullptr);
    return png.substr(0, isWritten ? length : 0);
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        std::copy_n(&other.At(0, y), other.width, &At(left, top + y));
    }
}

namespace {

/// Along one side of a block of `FROM` pixels: how much of pixel `j` of the original pixel `i` of
/// the shrunk covers, in parts of which `FROM` make the whole of pixel `i`.
template <int TO, int FROM>
constexpr auto PARTS = [] {
    std::array<std::array<int, FROM>, TO> parts{};
    for (int i = 0; i < TO; ++i) {
        for (int j = 0; j < FROM; ++j) {
            // In parts of TO: i spans [i * FROM, (i + 1) * FROM), and j [j * TO, (j + 1) * TO).
            parts[i][j] =
                std::max(0, std::min((i + 1) * FROM, (j + 1) * TO) - std::max(i * FROM, j * TO));
        }
    }
    return parts;
}();

/// Block by block: each `FROM` x `FROM` of the original makes `TO` x `TO` of the shrunk. The loops
/// unroll, so that the parts are known and those of nothing drop out.
template <int TO, int FROM>
void ShrinkInto(const Bitmap& original, Bitmap& shrunk) {
    constexpr auto& parts = PARTS<TO, FROM>;
    constexpr int WHOLE = FROM * FROM;
    const auto mean = [](int sum) { return std::uint8_t((sum + WHOLE / 2) / WHOLE); };
    for (int top = 0; top < shrunk.height; top += TO) {
        for (int left = 0; left < shrunk.width; left += TO) {
            const Bitmap::Pixel* const block = &original.At(left / TO * FROM, top / TO * FROM);
#pragma GCC unroll 4
            for (int y = 0; y < TO; ++y) {
#pragma GCC unroll 4
                for (int x = 0; x < TO; ++x) {
                    int r = 0, g = 0, b = 0, a = 0;
#pragma GCC unroll 4
                    for (int row = 0; row < FROM; ++row) {
#pragma GCC unroll 4
                        for (int column = 0; column < FROM; ++column) {
                            const int weight = parts[y][row] * parts[x][column];
                            const Bitmap::Pixel& pixel = block[row * original.width + column];
                            r += pixel.r * weight;
                            g += pixel.g * weight;
                            b += pixel.b * weight;
                            a += pixel.a * weight;
                        }
                    }
                    shrunk.At(left + x, top + y) = {mean(r), mean(g), mean(b), mean(a)};
                }
            }
        }
    }
}

}  // namespace

Bitmap Bitmap::Shrunk(Shrink shrink) const {
    Bitmap shrunk(width / shrink.from * shrink.to, height / shrink.from * shrink.to, {});
    const auto is = [&](int to, int from) { return shrink.to == to && shrink.from == from; };
    if (is(1, 2)) {
        ShrinkInto<1, 2>(*this, shrunk);
    } else if (is(2, 3)) {
        ShrinkInto<2, 3>(*this, shrunk);
    } else if (is(1, 3)) {
        ShrinkInto<1, 3>(*this, shrunk);
    } else if (is(1, 4)) {
        ShrinkInto<1, 4>(*this, shrunk);
    } else {
        return *this;
    }
    return shrunk;
}

}  // namespace Ovlo
