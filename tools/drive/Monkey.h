#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drive/Phone.h"
#include "drive/Sight.h"

namespace Ovlo::Drive {

/// Plays at random, from a seed. Now and then it makes sure that it is not in a dead end: with the
/// network sound, taps must lead back to the title's start area or to the field with its bars.
class Monkey {
public:
    /// Spoils that share of exchanges, each with one of `faults` (the names of `Fault::Parse`), or
    /// with any fault when there are none.
    Monkey(Phone& phone, std::uint64_t seed, int faultPercent, std::vector<Fault> faults = {});
    ~Monkey();

    /// Throws at a dead end.
    void Play(int events);

    const std::set<std::string>& WindowsSeen() const { return windowsSeen; }

private:
    void Act();
    void FindWayHome();
    static bool IsHome();

    void TapSomething();
    void TapAnywhere();
    void Drag();
    void Back();
    void LeaveAndReturn();
    void SkipTime();
    void ChooseAdOutcome();

    /// One of the controls that can be reached, preferring those that it has pressed least.
    std::optional<Sighting> ChooseControl();
    void TapAt(Vec2 point);
    void TypeInto(GameObject& field);
    void Idle(int frames);
    std::optional<Fault> ChooseFault();

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random); }
    Vec2 AnyPoint();

    Phone& phone;
    std::mt19937_64 random;
    int faultPercent;
    std::vector<Fault> faults;
    bool isGoingHome = false;
    std::map<std::string, int> pressCounts;
    std::string lastEntry;
    std::set<std::string> windowsSeen;
};

}  // namespace Ovlo::Drive
