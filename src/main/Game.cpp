#include "main/Game.h"

#include "app/EntryPoint.h"
#include "foundation/SceneControl.h"

namespace Ovlo {

Game::Game(const GameOptions& options, Ports ports)
    : engine(options.Info(), std::move(ports), options.seed) {
    Wire();
    World::Get().LoadScene(std::string(EnumName(SceneID::TrueFirstScene)));
    EntryPoint::OnSceneStart();
}

void Game::Wire() {}

}  // namespace Ovlo
