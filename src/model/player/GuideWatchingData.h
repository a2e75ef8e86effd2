#pragma once

#include <algorithm>
#include <vector>

#include "foundation/BaseData.h"

namespace Ovlo {

/// The picture guides that the player has seen, as of the last field login.
struct GuideWatchingData : BaseData {
    std::vector<int> guide_get_history;

    bool WatchDone(int id) const { return std::ranges::count(guide_get_history, id) > 0; }
    void Watching(int id) { guide_get_history.push_back(id); }
};

}  // namespace Ovlo
