#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {

/// Pixels to draw with. A packaged texture stays in its package until a display needs it; a painted
/// one (a page of glyphs) is a bitmap that may change.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// From `top` up to but excluding `bottom`.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };

    /// `decoded`, if given, is what the package holds, decoded already.
    Texture(std::function<std::string()> readPng, float density, Bitmap decoded = {})
        : readPng(std::move(readPng)), density(density), bitmap(std::move(decoded)) {}
    explicit Texture(Bitmap pixels) : bitmap(std::move(pixels)), painted{0, bitmap.height} {}

    bool IsPackaged() const { return bool(readPng); }
    /// Pixels for each reference unit.
    float Density() const { return density; }

    /// The page as it is packaged; only for a packaged texture.
    std::string Png() const { return readPng(); }
    /// A damaged picture gives one clear pixel.
    Bitmap Decode() const { return Bitmap::FromPng(Png()).value_or(Bitmap(1, 1, {})); }
    /// Whether there are pixels in memory, decoded already or painted.
    bool HoldsPixels() const { return !bitmap.pixels.empty(); }
    /// The pixels, which a packaged texture then forgets until they are asked for again.
    Bitmap TakePixels() { return bitmap.pixels.empty() ? Decode() : std::exchange(bitmap, {}); }
    /// Decodes if need be, and keeps the result.
    const Bitmap& Pixels() {
        if (IsPackaged() && bitmap.pixels.empty()) {
            bitmap = Decode();
        }
        return bitmap;
    }

    void Paint(const Bitmap& patch, int left, int top) {
        bitmap.Paste(patch, left, top);
        painted = {painted.bottom > 0 ? std::min(painted.top, top) : top,
                   std::max(painted.bottom, top + patch.height)};
    }
    /// The rows that have changed since the last call.
    Rows TakePaintedRows() { return std::exchange(painted, {}); }

private:
    std::function<std::string()> readPng;
    float density = 1;
    Bitmap bitmap;
    Rows painted;
};

}  // namespace Ovlo
