/*
 * Starts the title scene: the started component finds the UI manager, has it open the title window
 * without an automatic start, then reports the app start for local pushes.
 */
#include "app/title/TitleManager.h"

#include "app/push/LocalPushManager.h"
#include "app/title/TitleMainWindow.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace Ovlo {

const RegisterComponents<TitleManager, TitleUIManager> registered;

void TitleUIManager::Init() {
    BaseUIManager::Init();
    Open<TitleMainWindow>(std::make_shared<TitleMainWindowPara>(false));
}

void TitleManager::OnStarted() {
    World::Get().FindFirst<TitleUIManager>()->Init();
    LocalPushManager::Instance()->OnAppStart();
}

}  // namespace Ovlo
