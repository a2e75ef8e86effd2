#include "pack/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Bitmap.h"
#include "engine/text/Strings.h"

namespace Ovlo::Pack {

namespace {

constexpr int LONGEST_SIDE = 2048;
/// Wide enough for filtering to stay inside it when a small screen shrinks the page.
constexpr int BORDER = 4;
/// A small screen may show a page smaller; its sides then keep every picture in its place.
constexpr int SIDE_MULTIPLE = Bitmap::Shrink::FITS_ALL;

int WithBorder(int pixels) {
    return (pixels + 1) / 2 * 2 + 2 * BORDER;
}

/// Gives clear pixels the colour of their neighbours, or filtering would darken every edge.
void Bleed(Bitmap& bitmap) {
    std::vector<char> isColored;
    for (const Bitmap::Pixel pixel : bitmap.pixels) {
        isColored.push_back(pixel.a > 0);
    }
    const int count = int(bitmap.pixels.size());
    for (int pass = 0; pass < BORDER; ++pass) {
        const std::vector<char> wasColored = isColored;
        for (int at = 0; at < count; ++at) {
            for (const int beside : {at - 1, at + 1, at - bitmap.width, at + bitmap.width}) {
                if (isColored[at]) {
                    break;
                }
                if (beside >= 0 && beside < count && wasColored[beside]) {
                    bitmap.pixels[at] = bitmap.pixels[beside];
                    bitmap.pixels[at].a = 0;
                    isColored[at] = true;
                }
            }
        }
    }
}

/// Repeats the picture's edges into its border, so that tiles and backdrops meet without a seam.
void PasteWithBorder(Bitmap& page, const Bitmap& picture, int left, int top) {
    for (int y = -BORDER; y < picture.height + BORDER; ++y) {
        for (int x = -BORDER; x < picture.width + BORDER; ++x) {
            page.At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.width - 1),
                                                    std::clamp(y, 0, picture.height - 1));
        }
    }
}

}  // namespace

std::vector<AtlasPage> AtlasPage::Arrange(std::vector<const Drawing*> drawings) {
    std::ranges::stable_sort(drawings, std::greater(), &Drawing::PixelHeight);
    double area = 0;
    for (const Drawing* drawing : drawings) {
        area += WithBorder(drawing->PixelWidth()) * WithBorder(drawing->PixelHeight());
    }
    const int rowWidth = std::min(LONGEST_SIDE, int(std::sqrt(area) * 1.25));
    std::vector<AtlasPage> pages;
    int x = 0;
    int y = 0;
    for (const Drawing* drawing : drawings) {
        const int width = WithBorder(drawing->PixelWidth());
        const int height = WithBorder(drawing->PixelHeight());
        if (x > 0 && x + width > rowWidth) {
            x = 0;
            y = pages.back().height;
        }
        if (pages.empty() || (y > 0 && y + height > LONGEST_SIDE)) {
            pages.emplace_back();
            x = y = 0;
        }
        AtlasPage& page = pages.back();
        page.places.push_back({drawing, x + BORDER, y + BORDER});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    for (AtlasPage& page : pages) {
        page.width = (page.width + SIDE_MULTIPLE - 1) / SIDE_MULTIPLE * SIDE_MULTIPLE;
        page.height = (page.height + SIDE_MULTIPLE - 1) / SIDE_MULTIPLE * SIDE_MULTIPLE;
    }
    return pages;
}

std::string AtlasPage::Recipe() const {
    std::string recipe = Format("atlas {0} {1}", width, height);
    for (const auto& [drawing, left, top] : places) {
        recipe += Format(" {0} {1} {2}", drawing->hash, left, top);
    }
    return recipe;
}

std::string AtlasPage::ToPng(const Cache& cache) const {
    return cache.FindOrMake(Recipe(), [&] {
        Bitmap page(width, height, {});
        for (const auto& [drawing, left, top] : places) {
            std::optional<Bitmap> picture = Bitmap::FromPng(drawing->ToPng(cache));
            if (!picture || picture->width != drawing->PixelWidth() ||
                picture->height != drawing->PixelHeight()) {
                throw Error(drawing->origin, "cannot be drawn at its size");
            }
            Bleed(*picture);
            PasteWithBorder(page, *picture, left, top);
        }
        return page.ToPng();
    });
}

std::vector<PackageIndex::Picture> AtlasPage::Pictures(const std::string& entry) const {
    std::vector<PackageIndex::Picture> pictures;
    const Vec2 pageSize(width, height);
    for (const auto& [drawing, left, top] : places) {
        const Vec2 corner(left, top);
        const Vec2 far = corner + Vec2(drawing->PixelWidth(), drawing->PixelHeight());
        pictures.push_back({drawing->name, entry, corner / pageSize, far / pageSize, drawing->size,
                            drawing->pivot, drawing->slice, drawing->density});
    }
    return pictures;
}

}  // namespace Ovlo::Pack
