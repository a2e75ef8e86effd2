#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/Delegates.h"

namespace Ovlo {

class TutorialCommandPractitioner;

/// One step of the tutorial.
struct TutorialCommandExe {
    static constexpr const char* NameRegister = "NameRegister";
    static constexpr const char* BirthdayRegister = "BirthdayRegister";
    static constexpr const char* BirthdayMessage = "BirthdayMessage";
    static constexpr const char* ShopTransition = "ShopTransition";
    static constexpr const char* RecipeWait = "RecipeWait";
    static constexpr const char* GoodsPutAfter = "GoodsPutAfter";
    static constexpr const char* RecipePutApi = "RecipePutApi";
    static constexpr int NO_PHASE = -1;

    std::string lavel;
    /// The step of the server's user record at which a tutorial resumes here.
    int phase = NO_PHASE;
    /// Starts the step's routine, and leaves it in the runner's `nowRoutine`.
    ParameterDel<TutorialCommandPractitioner&> exe;
};

/// Runs a list of steps one at a time: starting one stops the routine of the one before. Asking for
/// a label or a phase that no step has changes nothing.
class TutorialCommandPractitioner {
public:
    /// The step after the last has been asked for.
    NoParameterDel OnFinishListener;
    RoutineHandle nowRoutine;

    void Add(TutorialCommandExe step) { tutorialCommandExes.push_back(std::move(step)); }
    void Clear();
    void StopRoutine();

    void Command(int index);
    void CommandLavel(std::string_view label) { CommandRun(IndexOf(label)); }
    void CommandPhase(int phase);
    void CommandNext() { Command(nowCommand ? *nowCommand + 1 : 0); }

    /// Whether `nowStep` has reached that step's position in the list.
    bool IsCommandOverIndex(int nowStep, std::string_view label) const;
    int FindMaxPhase() const;

private:
    int Count() const { return int(tutorialCommandExes.size()); }
    /// `Count()` when there is none.
    int IndexOf(std::string_view label) const;
    void CommandRun(int index);

    std::vector<TutorialCommandExe> tutorialCommandExes;
    /// The position of the step that was started last.
    std::optional<int> nowCommand;
};

}  // namespace Ovlo
