#include "engine/graphics/Bitmap.h"

#include <png.h>

#include <algorithm>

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

/// Along one side: the pixels of the original that a pixel of the shrunk covers, and how much of
/// each, in parts of which `shrink.from` make the whole pixel.
struct Cover {
    int first = 0;
    std::vector<int> parts;
};

std::vector<Cover> Covers(int length, Bitmap::Shrink shrink) {
    std::vector<Cover> covers(std::size_t(length / shrink.from * shrink.to));
    for (int i = 0; i < int(covers.size()); ++i) {
        // In parts of `shrink.to`: pixel i of the shrunk spans [i * from, (i + 1) * from), pixel j
        // of the original [j * to, (j + 1) * to).
        const int begin = i * shrink.from;
        const int end = begin + shrink.from;
        covers[i].first = begin / shrink.to;
        for (int j = covers[i].first; j * shrink.to < end; ++j) {
            covers[i].parts.push_back(std::min(end, (j + 1) * shrink.to) -
                                      std::max(begin, j * shrink.to));
        }
    }
    return covers;
}

}  // namespace

Bitmap Bitmap::Shrunk(Shrink shrink) const {
    const std::vector<Cover> across = Covers(width, shrink);
    const std::vector<Cover> down = Covers(height, shrink);
    Bitmap shrunk(int(across.size()), int(down.size()), {});
    // The mean, rounded, with the division as a product: exact for sums this small.
    const int whole = shrink.from * shrink.from;
    const std::uint64_t reciprocal = ((std::uint64_t(1) << 32) + whole - 1) / whole;
    const auto mean = [&](int sum) { return std::uint8_t((sum + whole / 2) * reciprocal >> 32); };
    for (int y = 0; y < shrunk.height; ++y) {
        for (int x = 0; x < shrunk.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (std::size_t row = 0; row < down[y].parts.size(); ++row) {
                const Pixel* pixel = &At(across[x].first, down[y].first + int(row));
                for (const int part : across[x].parts) {
                    const int weight = part * down[y].parts[row];
                    r += pixel->r * weight;
                    g += pixel->g * weight;
                    b += pixel->b * weight;
                    a += pixel->a * weight;
                    ++pixel;
                }
            }
            shrunk.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return shrunk;
}

}  // namespace Ovlo
