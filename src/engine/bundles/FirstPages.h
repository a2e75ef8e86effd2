#pragma once

#include <map>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace Ovlo {

/// Decodes the pages of the game's first picture while its window opens, which takes long enough
/// for all of them. Its threads read their own copy of the archive, share nothing, and hand their
/// pixels to the main thread through a future when the resources open.
class FirstPages {
public:
    using Pixels = std::map<std::string, Bitmap, std::less<>>;

    /// Starts on the pages that the archive at that path lists as its first.
    static void Start(const std::string& archivePath);
    /// Waits for what was started on that archive, and gives it by entry; nothing if nothing was.
    static Pixels Take(const std::string& archivePath);
};

}  // namespace Ovlo
