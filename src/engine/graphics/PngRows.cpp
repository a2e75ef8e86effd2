/*
 * Decodes a PNG in memory a band of rows at a time, so that the whole picture need not be held as
 * pixels. The constructor reads the header and sets up the conversion to RGBA; each `Read` goes on
 * where the last one stopped. After a failure the reader is gone and `Read` gives nothing. The
 * PNG's bytes are not copied and must outlive the object.
 */
#include "engine/graphics/PngRows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace Ovlo {

namespace {

constexpr png_uint_32 LONGEST_SIDE = 8192;

struct Source {
    const char* bytes;
    std::size_t left;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->left) {
        png_error(png, "the picture ends early");
    }
    std::memcpy(out, source->bytes, length);
    source->bytes += length;
    source->left -= length;
}

// libpng reports damage by jumping out of the call. These two hold nothing with a destructor, so
// the jump skips none.

bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    // The rows of an interlaced picture are complete only after several passes, which reading in
    // bands cannot give.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        std::max(png_get_image_width(png, info), png_get_image_height(png, info)) > LONGEST_SIDE) {
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the conversions, so that the row size checked next includes them. `ReadRows`
    // writes straight into four-byte pixels, and a longer row would overrun them.
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == png_get_image_width(png, info) * 4;
}

bool ReadRows(png_structp png, Bitmap::Pixel* out, int width, int rows) {
    // Set anew, because the jump target from `ReadHeader` died when that function returned.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    for (int y = 0; y < rows; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(out + std::size_t(y) * width), nullptr);
    }
    return true;
}

}  // namespace

struct PngRows::Reader {
    explicit Reader(std::string_view bytes) : source{bytes.data(), bytes.size()} {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png ? png_create_info_struct(png) : nullptr;
        // Null if either structure could not be made, so the constructor tests `info` alone.
        if (info) {
            png_set_read_fn(png, &source, ReadFromMemory);
        }
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    // libpng keeps this member's address, so a `Reader` must stay where it was made.
    Source source;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

PngRows::PngRows(std::string_view png) : reader(std::make_unique<Reader>(png)) {
    if (!reader->info || !ReadHeader(reader->png, reader->info)) {
        reader.reset();
        return;
    }
    width = int(png_get_image_width(reader->png, reader->info));
    height = int(png_get_image_height(reader->png, reader->info));
}

PngRows::~PngRows() = default;

std::optional<Bitmap> PngRows::Read(int rows) {
    // The last band may be shorter: at row 96 of 100, asking for 16 gives 4.
    rows = std::min(rows, height - next);
    if (!reader || rows <= 0) {
        return std::nullopt;
    }
    Bitmap band(width, rows, {});
    if (!ReadRows(reader->png, band.pixels.data(), width, rows)) {
        reader.reset();
        return std::nullopt;
    }
    next += rows;
    return band;
}

}  // namespace Ovlo
