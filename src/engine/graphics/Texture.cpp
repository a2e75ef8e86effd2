#include "engine/graphics/Texture.h"

#include <utility>

namespace Ovlo {

Texture::Texture(Bitmap pixels) : size{pixels.width, pixels.height}, bitmap(std::move(pixels)) {}

Texture::Texture(Bitmap::Size size, std::function<Bitmap()> redraw, bool isShownByDisplay)
    : size(size), redraw(std::move(redraw)), isShown(isShownByDisplay) {}

const Bitmap& Texture::Pixels() {
    if (HoldsPixels()) {
        return bitmap;
    }
    if (IsPackaged()) {
        bitmap = Decode();
    } else if (redraw) {
        bitmap = redraw();
    }
    return bitmap;
}

// Until something asks for the pixels, or a display keeps them, a patch goes nowhere: the page
// can be drawn again whole.
void Texture::Paint(Bitmap patch, int left, int top) {
    if (HoldsPixels()) {
        bitmap.Paste(patch, left, top);
    }
    if (isShown) {
        patches.push_back({std::move(patch), left, top});
    }
}

std::vector<Texture::Patch> Texture::TakePatches() {
    if (!std::exchange(isShown, true) && HoldsPixels()) {
        return {{bitmap, 0, 0}};
    }
    return std::exchange(patches, {});
}

}  // namespace Ovlo
