#include "engine/graphics/Texture.h"

#include <utility>

namespace Ovlo {

Texture::Texture(Bitmap pixels) : size{pixels.width, pixels.height}, bitmap(std::move(pixels)) {}

Texture::Texture(Bitmap::Size size, Bitmap::Pixel clear, std::function<Bitmap()> redraw,
                 bool isShownByDisplay)
    : size(size), clear(clear), redraw(std::move(redraw)), isShown(isShownByDisplay) {}

const Bitmap& Texture::Pixels() {
    if (HoldsPixels()) {
        return bitmap;
    }
    if (IsPackaged()) {
        bitmap = Decode();
    } else if (isShown && redraw) {
        bitmap = redraw();
    } else {
        bitmap = Bitmap(size.width, size.height, clear);
    }
    return bitmap;
}

void Texture::Paint(Bitmap patch, int left, int top) {
    if (isShown) {
        if (HoldsPixels()) {
            bitmap.Paste(patch, left, top);
        }
        patches.push_back({std::move(patch), left, top});
    } else {
        Pixels();
        bitmap.Paste(patch, left, top);
    }
}

std::vector<Texture::Patch> Texture::TakePatches() {
    if (!std::exchange(isShown, true)) {
        return {{Pixels(), 0, 0}};
    }
    return std::exchange(patches, {});
}

}  // namespace Ovlo
