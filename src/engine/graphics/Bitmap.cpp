#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Ovlo {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t LONGEST_SIDE = 8192;

bool HasSensibleSize(std::string_view png) {
    constexpr std::size_t WIDTH_AT = 16;
    std::uint32_t sides[2];
    if (png.size() < WIDTH_AT + sizeof sides) {
        return false;
    }
    std::memcpy(sides, png.data() + WIDTH_AT, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= LONGEST_SIDE && SDL_SwapBE32(sides[1]) <= LONGEST_SIDE;
}

}  // namespace

std::optional<Bitmap> Bitmap::FromPng(std::string_view png) {
    if (!HasSensibleSize(png)) {
        return std::nullopt;
    }
    SDL_RWops* input = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(input);
    SDL_RWclose(input);
    return FromSurface(surface);
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
    Surface source(surface, &SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source || source->w <= 0) {
        return std::nullopt;
    }
    Bitmap bitmap(source->w, source->h, {});
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const Pixel*>(source->pixels) + y * source->pitch / 4;
        std::copy_n(row, bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string png(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* output = SDL_RWFromMem(png.data(), int(png.size()));
    const bool isSaved = surface && IMG_SavePNG_RW(surface.get(), output, 0) == 0;
    const std::size_t length = isSaved ? SDL_RWtell(output) : 0;
    SDL_RWclose(output);
    return png.substr(0, length);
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
