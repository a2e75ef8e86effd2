/*
 * Turns command line switches into the options that the game and its window start from. AddTo
 * binds the switches to the fields, parsing fills them, and the other methods put defaults in
 * place of fields left empty or zero.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "main/Game.h"

namespace Ovlo {

namespace {

constexpr Vec2 REFERENCE_SCREEN{750, 1334};

// "750x1334" gives {750, 1334}. A wrong number of sides, or a side that is no integer, counts as 0
// and so fails the same range check, which admits 100 to 8192 inclusive.
Vec2 ParseScreen(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t i) {
        const std::int64_t pixels = sides.size() == 2 ? ParseInteger(sides[i]).value_or(0) : 0;
        if (pixels < 100 || pixels > 8192) {
            throw CLI::ValidationError("--screen", "expected a size such as 750x1334");
        }
        return float(pixels);
    };
    return {side(0), side(1)};
}

}  // namespace

// The command line keeps references to this object's fields, so the object must stay in place
// until parsing is done.
void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--deployment", deployment,
                           "The file with the service's addresses and keys");
    commandLine.add_option("--home", home, "The folder for preferences and caches");
    commandLine.add_option_function<std::string>(
        "--screen", [this](const std::string& text) { screen = ParseScreen(text); },
        "The screen's size in pixels, as WxH");
    commandLine.add_flag("--debug-tools", debugTools, "Load the debug tools");
}

std::string GameOptions::DeploymentFile() const {
    return deployment.empty() ? Files::ProgramFolder() + "/deployment.json" : deployment;
}

Vec2 GameOptions::ScreenSize() const {
    // Zero can only mean that no size was given, since ParseScreen refuses sides below 100.
    return screen == Vec2(0) ? REFERENCE_SCREEN : screen;
}

ApplicationInfo GameOptions::Info() const {
    ApplicationInfo info;
    info.productName = Game::PRODUCT_NAME;
    info.identifier = "org.ovlo.garden";
    info.version = "1.0.0";
    info.dataFolder = Files::ProgramFolder();
    info.SetHome(home, "ovlo");
    return info;
}

}  // namespace Ovlo
