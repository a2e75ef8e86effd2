#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {

/// Pixels to draw with. A packaged texture stays a PNG until a display needs it; a painted one (a
/// page of glyphs) is a bitmap that may change.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(std::string png, float density = 1) : png(std::move(png)), density(density) {}
    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    bool IsPackaged() const { return !png.empty(); }
    /// Pixels for each reference unit.
    float Density() const { return density; }

    /// A damaged picture gives one clear pixel.
    Bitmap Decode() const { return Bitmap::FromPng(png).value_or(Bitmap(1, 1, {})); }
    /// Decodes if need be, and keeps the result.
    const Bitmap& Pixels() {
        if (bitmap.pixels.empty()) {
            bitmap = Decode();
        }
        return bitmap;
    }

    void Paint(const Bitmap& patch, int left, int top) {
        bitmap.Paste(patch, left, top);
        ++revision;
    }
    /// Rises with every change.
    int Revision() const { return revision; }

private:
    std::string png;
    float density = 1;
    Bitmap bitmap;
    int revision = 0;
};

}  // namespace Ovlo
