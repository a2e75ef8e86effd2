#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace Ovlo {

/// The entry "index" of a package: what the packer wrote, and where.
struct PackageIndex {
    static constexpr const char* ENTRY = "index";

    enum class Kind { Template, Data, Picture, Sound };

    struct Asset {
        /// In lower case.
        std::string name;
        Kind kind = Kind::Data;
        /// The zip entry; for a picture, its name in `pictures`.
        std::string entry;
        /// The source file, for messages.
        std::string file;

        OVLO_DESCRIBE(Asset, (), name, kind, entry, file)
    };

    struct Picture {
        std::string name;
        /// The zip entry of its atlas page, and its place there as fractions from the top left.
        std::string page;
        Vec2 uvMin{0, 0};
        Vec2 uvMax{1, 1};
        /// In reference units.
        Vec2 size{0, 0};
        Vec2 pivot{0.5f, 0.5f};
        std::vector<float> slice;
        /// Pixels for each reference unit.
        float density = 1;

        OVLO_DESCRIBE(Picture, (), name, page, uvMin, uvMax, size, pivot, slice, density)
    };

    std::vector<Asset> assets;
    std::vector<Picture> pictures;
    /// The entries of the pages that the game's first picture shows, and nothing else shows.
    std::vector<std::string> firstPages;

    OVLO_DESCRIBE(PackageIndex, (), assets, pictures, firstPages)
};

}  // namespace Ovlo
