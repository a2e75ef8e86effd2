#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {

/// Pixels to draw with. A packaged texture stays in its package until a display needs it. A painted
/// one (a page of glyphs) grows patch by patch, and can be painted again whole. It keeps a bitmap
/// only once something has asked for its pixels; a display that keeps the page is handed the
/// patches instead.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Patch {
        Bitmap pixels;
        int left = 0;
        int top = 0;
    };

    /// `decoded`, if given, is what the package holds, decoded already.
    Texture(std::function<std::string()> readPng, float density, Bitmap decoded = {})
        : readPng(std::move(readPng)), density(density), bitmap(std::move(decoded)) {}
    /// Painted once, and kept.
    explicit Texture(Bitmap pixels);
    /// A painted page, which `redraw` paints whole with all of its patches.
    Texture(Bitmap::Size size, std::function<Bitmap()> redraw, bool isShownByDisplay);

    bool IsPackaged() const { return bool(readPng); }
    /// Pixels for each reference unit.
    float Density() const { return density; }
    /// Of a painted texture.
    Bitmap::Size Size() const { return size; }

    /// The page as it is packaged; only for a packaged texture.
    std::string Png() const { return readPng(); }
    /// A damaged picture gives one clear pixel.
    Bitmap Decode() const { return Bitmap::FromPng(Png()).value_or(Bitmap(1, 1, {})); }
    /// Whether there are pixels in memory, decoded already or painted.
    bool HoldsPixels() const { return !bitmap.pixels.empty(); }
    /// The pixels, which a packaged texture then forgets until they are asked for again.
    Bitmap TakePixels() { return bitmap.pixels.empty() ? Decode() : std::exchange(bitmap, {}); }
    /// Decodes or paints if need be, and keeps the result.
    const Bitmap& Pixels();

    void Paint(Bitmap patch, int left, int top);
    /// For a display, which keeps the page from then on: what has been painted since it last
    /// asked. The parts of the page that no patch covers are never drawn with.
    std::vector<Patch> TakePatches();

private:
    std::function<std::string()> readPng;
    float density = 1;
    Bitmap::Size size;
    std::function<Bitmap()> redraw;
    Bitmap bitmap;
    std::vector<Patch> patches;
    bool isShown = false;
};

}  // namespace Ovlo
