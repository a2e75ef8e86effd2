/*
 * Looks up steps by position, label or phase, and starts them all through CommandRun, which
 * refuses an index outside the list.
 */
#include "field/tutorial/TutorialCommandPractitioner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Ovlo {

void TutorialCommandPractitioner::Clear() {
    StopRoutine();
    tutorialCommandExes.clear();
    nowCommand.reset();
}

void TutorialCommandPractitioner::StopRoutine() {
    std::exchange(nowRoutine, {}).Stop();
}

void TutorialCommandPractitioner::Command(int index) {
    index < Count() ? CommandRun(index) : OnFinishListener();
}

// Steps have NO_PHASE by default, so a search for it would hit the first such step. It becomes
// Count() instead, which CommandRun refuses.
void TutorialCommandPractitioner::CommandPhase(int phase) {
    const auto step = std::ranges::find(tutorialCommandExes, phase, &TutorialCommandExe::phase);
    const bool isStart = phase != TutorialCommandExe::NO_PHASE;
    CommandRun(isStart ? int(step - tutorialCommandExes.begin()) : Count());
}

void TutorialCommandPractitioner::CommandRun(int index) {
    if (index < 0 || index >= Count() || !tutorialCommandExes[index].exe) {
        return Log::Info("command null");
    }
    // The old routine is stopped before `exe` puts a new one in `nowRoutine`, and the index is set
    // first so that a CommandNext from within `exe` counts from this step.
    StopRoutine();
    nowCommand = index;
    tutorialCommandExes[index].exe(*this);
}

int TutorialCommandPractitioner::IndexOf(std::string_view label) const {
    const auto step = std::ranges::find(tutorialCommandExes, label, &TutorialCommandExe::lavel);
    return int(step - tutorialCommandExes.begin());
}

bool TutorialCommandPractitioner::IsCommandOverIndex(int nowStep, std::string_view label) const {
    const int index = IndexOf(label);
    return index < Count() && nowStep >= index;
}

int TutorialCommandPractitioner::FindMaxPhase() const {
    int highest = TutorialCommandExe::NO_PHASE;
    for (const TutorialCommandExe& step : tutorialCommandExes) {
        highest = std::max(highest, step.phase);
    }
    return highest;
}

}  // namespace Ovlo
