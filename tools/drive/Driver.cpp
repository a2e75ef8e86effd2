/*
 * Plays a script against a phone that runs the game. Perform finds the method for each line's
 * command word and calls it; a command that does not hold throws, and Perform turns that into a
 * report and stops. Commands that press a named target mostly go through Reach, which waits until
 * it can be pressed, and those that wait for a state hand a condition to the phone, which runs the
 * game until it holds or gives up. The hosted server, if there is one, has to exist before the
 * phone, which is pointed at its deployment file.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "debug/overlays/VisualTest.h"
#include "drive/Failure.h"
#include "drive/Monkey.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Stage.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/video/PlaceholderVideo.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "foundation/ExUtility.h"

namespace Ovlo::Drive {

namespace {

/// A target that moves less than this in a frame, as a breathing visitor does, stands still.
constexpr float STEADY_PIXELS = 4;

// Works on a copy, so the caller's options keep their own deployment. Without a hosted server they
// pass through unchanged.
GameOptions PointedAt(const HostedServer* server, GameOptions options) {
    if (server) {
        options.deployment = server->DeploymentFile();
    }
    return options;
}

/// The clips of the music that plays, fading in or out.
std::vector<std::string> MusicHeard() {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : World::Get().FindAll<AudioSource>()) {
        if (source->group == "Music" && source->clip && source->IsPlaying()) {
            names.push_back(source->clip->name);
        }
    }
    return names;
}

template <class T>
Ref<T> ControlOf(const Sighting& sighting) {
    // The target may be a part inside the control, such as its text, or an object around it. The
    // way up is tried first, and the way down only when nothing is found above.
    const Ref<T> above = sighting.object->GetComponentInParent<T>();
    const Ref<T> control = above ? above : sighting.object->GetComponentInChildren<T>();
    Expect(bool(control), Format("{0} is no {1}", sighting.object->Path(), T::TYPE_NAME));
    return control;
}

}  // namespace

// The server is made only when the options name no deployment. It is declared before the phone in
// the class, and members are built in that order, so its deployment file can be asked for here.
Driver::Driver(const GameOptions& options, std::int64_t unixMicroseconds)
    : server(options.deployment.empty() ? std::make_unique<HostedServer>(options) : nullptr),
      phone(PointedAt(server.get(), options), unixMicroseconds),
      home(options.home),
      seed(options.seed) {}

Driver::Command Driver::FindCommand(const std::string& name) {
    static const std::map<std::string, Command> commands = {
        {"tap", &Driver::Tap},
        {"tap-at", &Driver::TapAt},
        {"drag", &Driver::Drag},
        {"type", &Driver::Type},
        {"pick", &Driver::Pick},
        {"back", &Driver::Back},
        {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},
        {"wait", &Driver::Wait},
        {"gone", &Driver::Gone},
        {"absent", &Driver::Absent},
        {"scene", &Driver::Scene},
        {"music", &Driver::Music},
        {"quits", &Driver::Quits},
        {"run", &Driver::Run},
        {"shot", &Driver::Shot},
        {"tree", &Driver::Tree},
        {"stats", &Driver::Stats},
        {"player", &Driver::Player},
        {"arrange", &Driver::Arrange},
        {"service", &Driver::SetService},
        {"skip", &Driver::Skip},
        {"restart", &Driver::Restart},
        {"evict", &Driver::Evict},
        {"disk", &Driver::Disk},
        {"tolerate", &Driver::Tolerate},
        {"outdate", &Driver::Outdate},
        {"fault", &Driver::Spoil},
        {"sent", &Driver::Sent},
        {"unsent", &Driver::Unsent},
        {"opened", &Driver::Opened},
        {"monkey", &Driver::PlayAtRandom},
        {"tap-until", &Driver::TapUntil},
        {"gizmo", &Driver::AddGizmo},
        {"pixel", &Driver::Pixel},
        {"ad", &Driver::Ad},
        {"device", &Driver::SwapDevice},
        {"copy", &Driver::Copy},
        {"unstored", &Driver::Unstored},
        {"scheduled", &Driver::Scheduled},
        {"notified", &Driver::Notified},
    };
    // Checked before the lookup so that the report names the problem instead of the map's own
    // out-of-range error.
    Expect(commands.contains(name), "there is no such command");
    return commands.at(name);
}

bool Driver::Play(const std::vector<Line>& script) {
    if (!Perform(script)) {
        return false;
    }
    // Reached only when every line held; after a failed line the phone is not shut down here.
    phone.Shutdown();
    return true;
}

bool Driver::Perform(const std::vector<Line>& script) {
    // The command is looked up inside the try as well, so a misspelt one is reported with its
    // place like any other failure. Lines after the first failure are not run.
    for (const Line& line : script) {
        try {
            (this->*FindCommand(line.command))(line);
        } catch (const std::exception& error) {
            Report(line, error.what());
            return false;
        }
    }
    return true;
}

void Driver::Report(const Line& line, std::string_view problem) {
    // A new folder for each report keeps one picture from overwriting another.
    const std::string picture = Files::CreateTemporaryFolder() + "/screen.png";
    phone.SavePicture(picture);
    const std::string report = Format("{0}: {1}\n{2}\n{3}picture: {4}\n", line.place, line.text,
                                      problem, DescribeScreen(), picture);
    std::fputs(report.c_str(), stderr);
}

Sighting Driver::Reach(const std::string& target) {
    Sighting last{};
    // Compares the sighting of this check with that of the one before. The first check can never
    // succeed, as there is nothing to compare with, and a check that finds nothing empties the
    // record, so the target must be seen twice in a row again. A target that moved 3 pixels
    // between the two counts as still; one that moved 4 does not.
    const bool isReached = phone.RunUntil([&] {
        const Sighting before = std::exchange(last, FindReachable(target).value_or(Sighting{}));
        return last.object && last.object == before.object &&
               Length(last.center - before.center) < STEADY_PIXELS;
    });
    if (!isReached) {
        // Tells a target that is not there at all from one that is there but could not be pressed,
        // and for the latter names what the pointer meets at its centre.
        const std::vector<Sighting> matches = Find(target);
        Expect(!matches.empty(), "it never showed");
        const Ref<GameObject> hit = EventSystem::Raycast(matches.front().center);
        throw Failure(Format("{0} cannot be pressed; the pointer hit {1}",
                             matches.front().object->Path(), hit ? hit->Path() : "nothing"));
    }
    return last;
}

Vec2 Driver::PointAt(const Line& line, std::size_t index) const {
    // Scripts count y down from the top, the game up from the bottom: on a screen 1334 high, y 100
    // becomes 1234. The index is that of x, with y in the next word, so Drag reads its points at 0
    // and 2.
    return {line.Number(index), Display::Get().Size().y - line.Number(index + 1)};
}

void Driver::Tap(const Line& line) {
    phone.Tap(Reach(line.Word(0)).center);
}

void Driver::TapUntil(const Line& line) {
    // Word 0 is the goal, and the words after it are the steps. Each check taps every step that
    // can be reached at that moment and only then looks for the goal, so steps that show up in any
    // order, or more than once, are dealt with.
    const bool isReached = phone.RunUntil([&] {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            if (const std::optional<Sighting> step = FindReachable(line.Word(i))) {
                phone.Tap(step->center);
            }
        }
        return FindReachable(line.Word(0)).has_value();
    });
    Expect(isReached, "those taps never led there");
}

void Driver::TapAt(const Line& line) {
    phone.Tap(PointAt(line, 0));
}

void Driver::Drag(const Line& line) {
    phone.Drag(PointAt(line, 0), PointAt(line, 2));
}

void Driver::Type(const Line& line) {
    const Sighting target = Reach(line.Word(0));
    const Ref<InputField> field = ControlOf<InputField>(target);
    phone.Tap(target.center);
    // The tap may have destroyed the field, in which case the Ref is false and must not be
    // followed.
    Expect(field && field->IsFocused(), "the field did not take the keyboard");
    // Empties the field first, since the new text would otherwise be added to the old.
    phone.Erase(*field);
    // The word copied stands for the text that the last Copy took; anything else is typed as
    // written, without its quotes.
    const std::string text = line.Word(1) == "copied" ? copied : line.Unquoted(1);
    phone.Send({.type = InputEvent::Type::Text, .text = text});
    phone.Press(Key::Enter);
}

void Driver::Copy(const Line& line) {
    // Fails the line if the target never shows, so the list on the next line has a front.
    Wait(line);
    copied = Find(line.Word(0)).front().text;
}

void Driver::Pick(const Line& line) {
    const Sighting target = Reach(line.Word(0));
    const Ref<Dropdown> dropdown = ControlOf<Dropdown>(target);
    phone.Tap(target.center);
    // Read after the tap, because the rows of the list appear once the dropdown is open. Toggles
    // that are not active are passed over below, as they could not be pressed.
    const auto rows = dropdown->Owner().GetComponentsInChildren<Toggle>();
    const auto row = std::ranges::find_if(rows, [&](const Ref<Toggle>& each) {
        return each->IsActiveAndEnabled() &&
               each->Owner().GetComponentInChildren<Label>()->ShownText() == line.Unquoted(1);
    });
    Expect(row != rows.end(), "there is no such option");
    (*row)->Owner().GetComponentInParent<ScrollRect>()->CenterOn((*row)->Owner());
    // Goes through Reach again and not straight to a point, so that the tap waits until the
    // scrolled row has come to rest. The path runs from the dropdown over the row to the option's
    // text.
    phone.Tap(
        Reach(Format("{0}/{1}/{2}", dropdown->Owner().name, (*row)->Owner().name, line.Word(1)))
            .center);
}

void Driver::Back(const Line&) {
    phone.Press(Key::Escape);
}

void Driver::Pause(const Line&) {
    phone.Send({InputEvent::Type::Pause});
}

void Driver::Resume(const Line&) {
    phone.Send({InputEvent::Type::Resume});
}

void Driver::Wait(const Line& line) {
    // Being found is enough: a target that something covers also counts, unlike in Reach.
    Expect(phone.RunUntil([&] { return !Find(line.Word(0)).empty(); }), "it never showed");
}

void Driver::Gone(const Line& line) {
    Expect(phone.RunUntil([&] { return Find(line.Word(0)).empty(); }), "it never went");
}

void Driver::Absent(const Line& line) {
    // Looks at this moment only and lets no time pass, where Gone gives the target time to leave.
    Expect(Find(line.Word(0)).empty(), "it is on the screen");
}

void Driver::Scene(const Line& line) {
    const auto isLoaded = [&] { return World::Get().IsSceneLoaded(line.Word(0)); };
    Expect(phone.RunUntil(isLoaded), "it never loaded");
}

void Driver::Music(const Line& line) {
    const auto isHeard = [&] {
        const std::vector<std::string> heard = MusicHeard();
        // During a cross-fade two clips play and the condition does not hold yet, so this waits
        // until one is left. Part of the clip's name is enough to match.
        return heard.size() == 1 && heard.front().find(line.Word(0)) != std::string::npos;
    };
    if (!phone.RunUntil(isHeard)) {
        std::string heard;
        for (const std::string& name : MusicHeard()) {
            heard += " " + name;
        }
        throw Failure("it never played alone; playing:" + heard);
    }
}

void Driver::Quits(const Line&) {
    Expect(phone.RunUntil(&Application::IsQuitting), "the game went on");
}

void Driver::Run(const Line& line) {
    phone.Run(line.Number(0));
}

void Driver::PlayAtRandom(const Line& line) {
    std::vector<Fault> faults;
    // Word 0 goes to Play, word 1 is an optional number that defaults to 0, and the rest are
    // faults. They are parsed before the monkey starts, so a wrong name stops the line before
    // anything is played.
    for (std::size_t word = 2; word < line.words.size(); ++word) {
        const std::optional<Fault> fault = Fault::Parse(line.Word(word));
        Expect(fault.has_value(), "there is no such fault");
        faults.push_back(*fault);
    }
    // The seed moves on with each monkey line, so two of them in one script play differently,
    // while a second run from the same options starts from the same seeds.
    Monkey monkey(phone, seed++, line.words.size() > 1 ? int(line.Number(1)) : 0, faults);
    monkey.Play(int(line.Number(0)));
    std::puts(("windows seen: " + ExUtility::ConcatWith(monkey.WindowsSeen(), " ")).c_str());
}

void Driver::AddGizmo(const Line& line) {
    // The point is given in screen coordinates, but the gizmo lives in the world, hence the
    // inverse transform.
    const Vec2 point = Stage::Get().WorldToScreen().Inverse() * PointAt(line, 0);
    VisualTest::AddPoint(float(line.Number(2)), Vec3(point, 0), {1, 0, 1, 1});
    phone.Step();
}

void Driver::Pixel(const Line& line) {
    const Bitmap screen = Rasterize(Stage::Get().Draw());
    // Rows lie one after another, so at a width of 750 the pixel x 10, y 2 is number 1510. Here y
    // is used as given, without the flip of PointAt. An index past the end makes at() throw, which
    // ends as a report.
    const auto [r, g, b, a] =
        screen.pixels.at(std::size_t(line.Number(1) * screen.width + line.Number(0)));
    const std::string color = Format("{0:X2}{1:X2}{2:X2}", r, g, b);
    const bool isNegated = line.Word(2) == "not";
    // With "not" the color moves one word on and the test turns round. Digits are in upper case,
    // so red 255, green 0, blue 16 has to be written FF0010.
    Expect((color == line.Word(isNegated ? 3 : 2)) != isNegated, "it is " + color);
}

void Driver::Shot(const Line& line) {
    phone.SavePicture(line.Unquoted(0));
}

void Driver::Tree(const Line&) {
    std::fputs(DescribeTree().c_str(), stdout);
}

void Driver::Ad(const Line& line) {
    using Ending = HeadlessVideo::Ending;
    static const std::map<std::string, Ending> endings = {{"watched", Ending::Watched},
                                                          {"skipped", Ending::Skipped},
                                                          {"fail", Ending::LoadFailure},
                                                          {"unshown", Ending::ShowFailure},
                                                          {"expired", Ending::Expired}};
    const std::vector<std::string> parts = Split(line.Word(0), ':');
    const auto code = parts.size() == 2 ? ParseInteger(parts[1]) : std::nullopt;
    // A code belongs to "fail" and to nothing else: "fail:3" is accepted, while "fail" alone and
    // "watched:3" are refused. The other endings pass on 0.
    Expect(endings.contains(parts.at(0)) && code.has_value() == (parts[0] == "fail"),
           "a video cannot end like that");
    HeadlessVideo::Get().EndNextWith(endings.at(parts[0]), RewardedVideo::Error(code.value_or(0)));
}

void Driver::Stats(const Line&) {
    std::puts(phone.TakeStats().c_str());
    // Output to a pipe is buffered, so without this a program reading along would get the figures
    // late.
    std::fflush(stdout);
}

}  // namespace Ovlo::Drive
