#pragma once

#include <vector>

#include "engine/bundles/PackageIndex.h"
#include "pack/Drawings.h"

namespace Ovlo::Pack {

/// Pictures that share one texture, so that they share draw calls.
class AtlasPage {
public:
    /// As many pages as the drawings need.
    static std::vector<AtlasPage> Arrange(std::vector<const Drawing*> drawings);

    /// All that its pixels depend on.
    std::string Recipe() const;
    std::string ToPng(const Cache& cache) const;
    std::vector<PackageIndex::Picture> Pictures(const std::string& entry) const;

private:
    struct Place {
        const Drawing* drawing;
        int left;
        int top;
    };

    std::vector<Place> places;
    int width = 0;
    int height = 0;
};

}  // namespace Ovlo::Pack
