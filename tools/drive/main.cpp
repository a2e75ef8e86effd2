/*
 * Reads the options, locks a home folder, then plays the script through a Driver. The exit code is
 * 0 only if Play returns true; an exception is printed and counts as failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/device/HomeLock.h"

using namespace Ovlo;

int main(int count, char** arguments) {
    GameOptions options;
    // Set before parsing, so it holds unless --seed is given.
    options.seed = 1;
    std::string script;
    std::int64_t start = VirtualClock::DEFAULT_START;

    CLI::App commandLine("Plays the game from a script, without a display.", "ovlo-drive");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "The same seed gives the same run");
    commandLine.add_flag_callback(
        "--today", [&] { start = SystemClock().UnixMicroseconds(); },
        "Start the virtual clock at the real date, to set a player up for the real game");
    commandLine.add_option("SCRIPT", script, "The script, or - for the standard input")->required();
    CLI11_PARSE(commandLine, count, arguments);

    // Remembered now, because the home is filled in next and only a folder made here may be
    // removed at the end.
    const bool isHomeTemporary = options.home.empty();
    if (isHomeTemporary) {
        options.home = Files::CreateTemporaryFolder();
    }
    // Before the hosted server opens its players, and the phone its preferences, in the home.
    const std::optional<HomeLock> home = HomeLock::Take(options.Info());
    if (!home) {
        std::fprintf(stderr, "%s\n", Game::ALREADY_RUNNING);
        return 1;
    }
    bool hasHeld = false;
    try {
        // The whole script is read before the driver exists, so an unreadable include fails before
        // play starts. The driver is a temporary, gone before its home is removed.
        const std::vector<Drive::Line> lines = Drive::ReadScript(script);
        hasHeld = Drive::Driver(options, start).Play(lines);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovlo-drive: %s\n", error.what());
    }
    if (isHomeTemporary) {
        Files::Remove(options.home);
    }
    return hasHeld ? 0 : 1;
}
