#include <malloc.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/audio/openal/OpenAlOutput.h"
#include "engine/bundles/Resources.h"
#include "engine/device/HomeLock.h"
#include "engine/device/desktop/DesktopServices.h"
#include "engine/device/sdl/SdlDisplay.h"
#include "engine/device/sdl/SdlNotice.h"
#include "engine/net/curl/CurlHttp.h"
#include "engine/video/PlaceholderVideo.h"
#include "main/Game.h"
#include "model/Deployment.h"

using namespace Ovlo;

namespace {

Ports DesktopPorts(const GameOptions& options) {
    Ports ports;
    ports.audio = OpenAlOutput::OpenDevice();
    ports.clock = std::make_unique<SystemClock>();
    ports.display = std::make_unique<SdlDisplay>(Game::PRODUCT_NAME, options.ScreenSize(),
                                                 options.screen == Vec2(0));
    ports.http = std::make_unique<CurlHttp>();
    ports.services = std::make_unique<DesktopServices>();
    ports.video = std::make_unique<PlaceholderVideo>();
    return ports;
}

}  // namespace

int main(int count, char** arguments) {
    // Each picture decoder took an allocator arena of its own and kept the memory it freed there
    // for the rest of the game (1 MiB); they rarely allocate at once, so one arena serves them all.
    mallopt(M_ARENA_MAX, 1);
    GameOptions options;
    options.seed = std::random_device()();
    std::int64_t frames = std::numeric_limits<std::int64_t>::max();

    CLI::App commandLine("Set out a dish and some goods, and friends come to visit.", "ovlo");
    options.AddTo(commandLine);
    commandLine.add_option("--frames", frames, "Quit after this many frames");
    CLI11_PARSE(commandLine, count, arguments);

    // Before anything in the home is read: the copy that holds it may be writing there.
    const std::optional<HomeLock> home = HomeLock::Take(options.Info());
    if (!home) {
        std::fprintf(stderr, "%s\n", Game::ALREADY_RUNNING);
        SdlNotice::Show(Game::PRODUCT_NAME, Game::ALREADY_RUNNING,
                        options.Info().dataFolder + "/font.ttf");
        return 1;
    }
    try {
        Deployment::Current() = Deployment::Load(options.DeploymentFile());
        // Opening the window takes long enough to decode the title's pictures meanwhile.
        Resources::DecodeFirstPages(options.Info().dataFolder);
        Game game(options, DesktopPorts(options));
        while (frames-- > 0 && !Application::IsQuitting()) {
            game.engine.RunFrame();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovlo: %s\n", error.what());
        return 1;
    }
}
