#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "pack/Workshop.h"

namespace Ovlo::Pack {

/// One picture of the sources: a whole SVG file, or one symbol of a sheet.
struct Drawing {
    /// Reads the pictures of an SVG file; `name` is the file's asset name.
    static std::vector<Drawing> Read(const std::string& name, const std::string& text);

    /// Replaces each `<use href="art/...">` by that picture, which must not borrow in its turn.
    void Borrow(const std::map<std::string, Drawing>& all);

    std::string ToPng(const Cache& cache) const;
    int PixelWidth() const;
    int PixelHeight() const;

    std::string name;
    Origin origin;
    /// An SVG of this picture alone, and its hash.
    std::string svg;
    std::string hash;
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    std::vector<float> slice;
    float density = 1;
};

}  // namespace Ovlo::Pack
