#pragma once

#include <optional>
#include <vector>

#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// The ids of the guide table.
namespace GuideID {
enum : int { HowToPlay = 1, Album, Shop, Screenshot, ResetGoods, UserPage };
}

/// Shows each feature's picture guide the first time that the player opens the feature.
class TutorialGuidePoper : public SingletonBase<TutorialGuidePoper> {
public:
    /// Shows the guide with that id.
    IntParameterDel TutorialGuideEvent;

    /// Forgets the guides seen, the conditions and the handler.
    void Clear();
    /// Takes the guides that have been seen. Until it has, none is shown.
    void Reset(std::vector<int> seenIds) { doneIds = std::move(seenIds); }
    /// Adds a condition that must hold for any guide to be shown.
    void AddEnableEvent(ReturnBoolDel predicate) { enablEventList.push_back(std::move(predicate)); }
    /// Offers a guide. It counts as seen at once, before the server has heard of it.
    void Send(int id);

protected:
    void Initialize() override {}

private:
    std::optional<std::vector<int>> doneIds;
    std::vector<ReturnBoolDel> enablEventList;
};

}  // namespace Ovlo
