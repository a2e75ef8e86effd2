/*
 * Plays the game with random input from a seeded generator while a share of the network exchanges
 * is spoiled. Play alternates acts and idle frames, and at intervals has FindWayHome tap on
 * without new random faults until a home screen is reachable. Taps favour controls pressed less
 * often, by the counts in `pressCounts`. All input goes through the Phone, whose steps throw when
 * the game reports a fault that is not tolerated. The Network calls back into the monkey for its
 * faults, so the monkey must not outlive the phone.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <cmath>

#include "drive/Failure.h"
#include "engine/input/EventSystem.h"
#include "engine/video/PlaceholderVideo.h"
#include "engine/widgets/InputField.h"
#include "ui/WindowBase.h"

namespace Ovlo::Drive {

namespace {

using Type = InputEvent::Type;

constexpr int EVENTS_BETWEEN_CHECKS = 150;
constexpr int TAPS_TO_GET_HOME = 600;

constexpr const char* WORDS[] = {"はな",      "abc12345", "Pass0rd9",
                                 "<size=99>", "{0}",      "😀😀😀",
                                 " ",         "9999",     "とてもとてもながいなまえをいれてみる"};
// Each entry has to be a text that Fault::Parse accepts, as the constructor dereferences the
// result directly.
constexpr const char* FAULTS[] = {"offline",  "timeout",  "lost-answer", "garbage",
                                  "http:408", "http:500", "status:1",    "status:2",
                                  "status:3", "status:9", "nonsense:4"};
constexpr double SKIPPED_MINUTES[] = {1, 5, 31, 240, 1500};

// Tells whether a tap here would confirm quitting. Taps and drags must avoid that, because
// Phone::Step throws once the game is quitting and the run would end there.
bool WouldQuit(Vec2 point) {
    const Ref<GameObject> control = FindHandler<IPointerClickHandler>(EventSystem::Raycast(point));
    const Ref<WindowBase> window = control ? control->GetComponentInParent<WindowBase>() : nullptr;
    return window && window->WindowName() == "TextQuitWindow" && control->name == "buttonPositive";
}

}  // namespace

Monkey::Monkey(Phone& phone, std::uint64_t seed, int faultPercent, std::vector<Fault> faults)
    : phone(phone), random(seed), faultPercent(faultPercent), faults(std::move(faults)) {
    // The member is meant, hence `this->`: the parameter of the same name has already been moved
    // from.
    if (this->faults.empty()) {
        for (const char* kind : FAULTS) {
            this->faults.push_back(*Fault::Parse(kind));
        }
    }
    phone.Net().chance = [this] { return ChooseFault(); };
}

Monkey::~Monkey() {
    // The callback holds `this`, so it must not stay with the network after the monkey is gone.
    phone.Net().chance = nullptr;
}

void Monkey::Play(int events) {
    for (int event = 1; event <= events; ++event) {
        Act();
        // Mostly it is too quick for the animations, which is when windows get in each other's way.
        Idle(Below(3) == 0 ? 20 + Below(20) : Below(6));
        // The last event is always followed by a check: 400 events bring checks after 150, 300 and
        // 400.
        if (event % EVENTS_BETWEEN_CHECKS == 0 || event == events) {
            FindWayHome();
            // Nobody ticks these requests off during play, so the list would grow for the whole
            // run.
            phone.Net().sent.clear();
        }
    }
}

void Monkey::Act() {
    // The shares must add up to 100, or some rolls would choose no act. A roll of 80 less 76
    // leaves 4, and less 8 falls below zero, so it chooses TapAnywhere.
    static constexpr std::pair<int, void (Monkey::*)()> ACTS[] = {
        {76, &Monkey::TapSomething},
        {8, &Monkey::TapAnywhere},
        {8, &Monkey::Drag},
        {3, &Monkey::Back},
        {2, &Monkey::LeaveAndReturn},
        {1, &Monkey::SkipTime},
        {2, &Monkey::ChooseAdOutcome},
    };
    int roll = Below(100);
    for (const auto& [percent, act] : ACTS) {
        if ((roll -= percent) < 0) {
            return (this->*act)();
        }
    }
}

void Monkey::FindWayHome() {
    // While this is set ChooseFault returns nothing, so a dead end is not the work of a newly
    // drawn fault.
    isGoingHome = true;
    for (int taps = 0; !IsHome(); ++taps) {
        Expect(taps < TAPS_TO_GET_HOME, "dead end: no taps lead back to the title or the field");
        // Every tenth tap lands on a random point, for places where no control leads on.
        taps % 10 == 9 ? TapAnywhere() : TapSomething();
        Idle(15);
    }
    isGoingHome = false;
}

bool Monkey::IsHome() {
    return FindReachable("TitleMainWindow/BtnTap") ||
           (FindReachable("FooterWindow/shopButton") && !Find("HeaderWindow").empty());
}

std::optional<Sighting> Monkey::ChooseControl() {
    std::vector<std::pair<double, Sighting>> controls;
    for (const Sighting& each : Look()) {
        if (each.object->GetComponent<IPointerClickHandler>() ||
            each.object->GetComponent<Selectable>()) {
            const double wear = std::sqrt(1.0 + pressCounts[each.object->Path()]);
            // The lowest rank wins, and wear raises it. A control pressed 8 times has wear 3
            // against 1 for a fresh one, so between those two the fresh one comes first three
            // times in four.
            controls.emplace_back(std::exponential_distribution()(random) * wear, each);
        }
    }
    std::ranges::sort(controls, {}, &std::pair<double, Sighting>::first);
    for (const auto& [rank, control] : controls) {
        // Tested in order of rank, so the search stops at the first control that will do. Only
        // that one has its count raised.
        if (IsReachable(control) && !WouldQuit(control.center)) {
            ++pressCounts[control.object->Path()];
            return control;
        }
    }
    return std::nullopt;
}

void Monkey::TapSomething() {
    if (const std::optional<Sighting> control = ChooseControl()) {
        TapAt(control->center);
        // The tap has run frames in which the object may have been destroyed.
        if (control->object) {
            TypeInto(*control->object);
        }
    }
}

void Monkey::TypeInto(GameObject& object) {
    const Ref<InputField> field = object.GetComponent<InputField>();
    if (!field || !field->IsFocused()) {
        return;
    }
    // A password is asked for twice, so now and then it types again all that it typed last.
    const bool isRepeat = !lastEntry.empty() && Below(3) == 0;
    if (isRepeat) {
        phone.Erase(*field);
    }
    // Otherwise 0 to 11 characters go, so the new text may follow what remains of the old.
    for (int erased = isRepeat ? 0 : Below(12); erased > 0; --erased) {
        phone.Press(Key::Backspace);
    }
    phone.Send({.type = Type::Text, .text = isRepeat ? lastEntry : WORDS[Below(std::size(WORDS))]});
    // The field may be gone after those frames. Its text is read back because it can differ from
    // what was sent.
    if (field) {
        lastEntry = field->Text();
    }
    if (Below(2) == 0) {
        phone.Press(Key::Enter);
    }
}

void Monkey::TapAnywhere() {
    TapAt(AnyPoint());
}

void Monkey::TapAt(Vec2 point) {
    if (!WouldQuit(point)) {
        phone.Tap(point);
    }
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    if (!WouldQuit(from)) {
        phone.Drag(from, AnyPoint());
    }
}

void Monkey::Back() {
    phone.Press(Key::Escape);
}

void Monkey::LeaveAndReturn() {
    phone.Send({Type::Pause});
    if (Below(2) == 0) {
        SkipTime();
    }
    phone.Send({Type::Resume});
}

void Monkey::SkipTime() {
    phone.Skip(60 * SKIPPED_MINUTES[Below(std::size(SKIPPED_MINUTES))]);
}

void Monkey::ChooseAdOutcome() {
    // Endings are drawn from 0 up to Expired, so one numbered after it would not come up.
    constexpr int ENDINGS = int(HeadlessVideo::Ending::Expired) + 1;
    constexpr int ERROR_CODES = 6;
    const auto ending = HeadlessVideo::Ending(Below(ENDINGS));
    HeadlessVideo::Get().EndNextWith(ending, RewardedVideo::Error(Below(ERROR_CODES)));
}

void Monkey::Idle(int frames) {
    // Looks once more than it steps: Idle(2) notes the open windows three times around two frames,
    // and Idle(0) notes them without a frame.
    for (; frames >= 0; --frames) {
        if (const Ref<BaseUIManager> windows = BaseUIManager::Instance()) {
            for (const Ref<WindowBase>& window : windows->NowOpenWindows()) {
                windowsSeen.emplace(window->WindowName());
            }
        }
        if (frames > 0) {
            phone.Step();
        }
    }
}

std::optional<Fault> Monkey::ChooseFault() {
    // Below(100) gives 0 to 99, so 0 percent spoils nothing and 100 percent spoils each exchange
    // asked about.
    if (isGoingHome || Below(100) >= faultPercent) {
        return std::nullopt;
    }
    return faults[std::size_t(Below(int(faults.size())))];
}

Vec2 Monkey::AnyPoint() {
    const Vec2 screen = Display::Get().Size();
    return {Below(int(screen.x)), Below(int(screen.y))};
}

}  // namespace Ovlo::Drive
