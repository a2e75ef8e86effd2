#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {

/// Reads a PNG a band of rows at a time, so that a large page goes to the display without ever
/// being in memory whole. The pixels are those that `Bitmap::FromPng` gives.
class PngRows {
public:
    /// Reads the header. An interlaced PNG cannot be read in bands, and is not open.
    explicit PngRows(std::string_view png);
    ~PngRows();

    bool IsOpen() const { return bool(reader); }
    int Width() const { return width; }
    int Height() const { return height; }
    /// The next rows, fewer at the end; nothing past the end or on damage.
    std::optional<Bitmap> Read(int rows);

private:
    struct Reader;

    std::unique_ptr<Reader> reader;
    int width = 0;
    int height = 0;
    int next = 0;
};

}  // namespace Ovlo
