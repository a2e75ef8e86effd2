#include "engine/graphics/Bitmap.h"

#include <png.h>

#include <algorithm>

// PNG goes through libpng itself: SDL_image would copy every picture once more, and load half a
// dozen other codecs at each start.

namespace Ovlo {

namespace {
constexpr png_uint_32 LONGEST_SIDE = 8192;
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

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2, {});
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &At(2 * x, 2 * y);
            const Pixel* lower = upper + width;
            const auto mean = [&](std::uint8_t Pixel::*c) {
                return std::uint8_t((upper[0].*c + upper[1].*c + lower[0].*c + lower[1].*c + 2) /
                                    4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace Ovlo
