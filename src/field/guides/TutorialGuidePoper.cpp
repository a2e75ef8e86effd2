/*
 * Decides whether a guide may be shown now, and records each one shown so that it is not offered
 * twice.
 */
#include "field/guides/TutorialGuidePoper.h"

#include <algorithm>

#include "foundation/DataStore.h"
#include "model/player/GuideWatchingData.h"

namespace Ovlo {

void TutorialGuidePoper::Clear() {
    enablEventList.clear();
    if (doneIds) {
        doneIds->clear();
    }
    TutorialGuideEvent = nullptr;
}

void TutorialGuidePoper::Send(int id) {
    // With no conditions added this is true, since all_of holds for an empty list.
    const bool isEnabled =
        std::ranges::all_of(enablEventList, [](const auto& holds) { return holds(); });
    if (!isEnabled || !doneIds || std::ranges::count(*doneIds, id) > 0) {
        return;
    }
    TutorialGuideEvent(id);
    doneIds->push_back(id);
    if (const auto history = Stored<GuideWatchingData>()) {
        history->Watching(id);
    }
}

}  // namespace Ovlo
