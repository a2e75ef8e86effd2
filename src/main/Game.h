#pragma once

#include <string>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace Ovlo {

/// What the command line may set, for the game and the driver alike.
struct GameOptions {
    /// Empty for the file beside the program.
    std::string deployment;
    /// Empty for the desktop's usual folders.
    std::string home;
    /// Zero for the reference size, or as near to it as the desktop allows.
    Vec2 screen{0, 0};
    bool debugTools = false;
    std::uint64_t seed = 0;

    /// The switches that the game and the driver share.
    void AddTo(CLI::App& commandLine);
    std::string DeploymentFile() const;
    Vec2 ScreenSize() const;
    ApplicationInfo Info() const;
};

/// The whole game on a set of ports: the one place where its parts are wired together.
class Game {
public:
    static constexpr const char* PRODUCT_NAME = "オブロのおにわ";
    /// What a copy says, and does no more, when it finds its home held by another that runs.
    static constexpr const char* ALREADY_RUNNING =
        "オブロのおにわは このデータで もう うごいています";

    /// Loads the first scene. Throws, with a line for the player, when the game cannot start.
    Game(const GameOptions& options, Ports ports);

    /// Plugs the higher folders into the lower ones' callbacks. Tests that run without the first
    /// scene call it themselves.
    static void Wire();

    Engine engine;
};

}  // namespace Ovlo
