/*
 * Holds the scene roots and the list of components, and runs the components' hooks step by step
 * through a frame. Doomed objects and components wait in their lists until `DestroyDoomed` takes
 * them, and `remains` keeps destroyed ones in memory until it ends. The persistent root must stay
 * first in `roots`, since a single load clears everything from index 1.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/TemplateReader.h"

namespace Ovlo {

namespace {
constexpr std::size_t FIRST_SCENE = 1;
}

World::World() : roots{GameObject::CreateSceneRoot("Persistent")} {}

World::~World() {
    DestroyRootsFrom(0);
}

void World::LoadScene(const std::string& name, LoadMode mode) {
    // Loaded before anything is destroyed, so a wrong name leaves the present scenes standing.
    const Template scene = Resources::Load<Template>("Scenes/" + name);
    if (!scene) {
        return Log::Fault("there is no scene " + name);
    }
    if (mode == LoadMode::Single) {
        DestroyRootsFrom(FIRST_SCENE);
        Resources::UnloadUnused();
    }
    // A copy of the pointer, because a creation hook may add roots and move the vector's elements.
    const auto root = roots.emplace_back(GameObject::CreateSceneRoot(name));
    TemplateReader::Build(scene, *root);
}

void World::LoadSceneInBackground(std::string name) {
    pendingScene = std::move(name);
    pendingSince = Time::FrameCount();
}

void World::FinishLoading() {
    // A request from frame 10 is met in frame 11 at the earliest. The name is cleared before the
    // load, so a hook of the new scene can ask for the next one.
    if (IsLoading() && pendingSince < Time::FrameCount()) {
        // No hook is running here, so the old scenes can go at once and free their pictures.
        DestroyRootsFrom(FIRST_SCENE);
        DestroyDoomed();
        LoadScene(std::exchange(pendingScene, {}));
    }
}

bool World::IsSceneLoaded(std::string_view name) const {
    return std::ranges::find(roots, name, &GameObject::name) != roots.end();
}

GameObject& World::ActiveScene() {
    while (roots.size() <= FIRST_SCENE) {
        roots.push_back(GameObject::CreateSceneRoot("Untitled"));
    }
    return *roots[FIRST_SCENE];
}

void World::MakePersistent(GameObject& object) {
    object.SetParent(roots.front());
}

int World::CountObjects() const {
    int count = 0;
    for (const auto& root : roots) {
        root->ForEachInTree([&](GameObject&) { ++count; });
    }
    return count;
}

void World::StartComponents() {
    // A first-frame hook may show an older object, which must start too.
    for (bool hasStarted = true; std::exchange(hasStarted, false);) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.isLive && !component.isStarted) {
                hasStarted = component.isStarted = true;
                Log::Guard([&] { component.OnStarted(); });
            }
        }
    }
}

void World::Run(void (Component::*hook)()) {
    // An index stays valid when a hook makes the vector grow. Components created meanwhile are not
    // started yet, so they are skipped until `StartComponents` has seen them.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isLive && component.isStarted) {
            Log::Guard([&] { (component.*hook)(); });
        }
    }
}

void World::Update() {
    Run(&Component::OnUpdate);
}

void World::Animate() {
    Run(&Component::OnAnimate);
}

void World::LateUpdate() {
    Run(&Component::OnLateUpdate);
}

void World::Layout() {
    Run(&Component::OnLayout);
}

void World::DestroyDoomed() {
    // Destroying may doom more, so the lists are swapped out and the loop goes on until both stay
    // empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) {
                remains.push_back(component->shared_from_this());
                component->Destroy();
                std::erase(component->owner->components, Keep(&*component));
            }
        }
        GameObject::DestroyTogether(std::exchange(doomedObjects, {}));
    }
    if (!remains.empty()) {
        std::erase_if(components, [](const auto& component) { return component->IsDestroyed(); });
        remains.clear();
    }
}

void World::ForEachCreated(const std::function<void(Component&)>& call) {
    // The copy keeps the components alive and the loop valid, whatever a call creates or destroys.
    for (const auto& component : std::vector(components)) {
        if (component->isCreated && !component->isGoing) {
            Log::Guard([&] { call(*component); });
        }
    }
}

void World::NotifyPaused(bool isPaused) {
    ForEachCreated([=](Component& component) {
        if (component.isLive) {
            component.OnPaused(isPaused);
        }
    });
}

void World::Shutdown() {
    ForEachCreated([](Component& component) { component.OnQuitting(); });
    // Scenes go first, while the persistent objects that they may use still stand.
    DestroyRootsFrom(FIRST_SCENE);
    DestroyRootsFrom(0);
    DestroyDoomed();
}

void World::DestroyRootsFrom(std::size_t first) {
    while (roots.size() > first) {
        // The root stays listed while it is destroyed, and is erased by value since a hook may
        // have added another behind it, which the loop then takes too.
        const auto root = roots.back();
        root->DestroyImmediate();
        std::erase(roots, root);
    }
}

}  // namespace Ovlo
