#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace Ovlo {

/// The loaded scenes, and the objects that outlive them. A scene is the template "Scenes/<name>";
/// the first one loaded is the active one, which takes objects that have no parent.
class World : public Service<World> {
public:
    enum class LoadMode { Single, Additive };

    World();
    ~World();

    /// A single load replaces every loaded scene.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    /// A single load on a later frame, between the updates and the routines.
    void LoadSceneInBackground(std::string name);
    bool IsLoading() const { return !pendingScene.empty(); }
    bool IsSceneLoaded(std::string_view name) const;
    GameObject& ActiveScene();

    /// Moves the object out of its scene, to stay for the rest of the run.
    void MakePersistent(GameObject& object);

    /// The oldest such component on a shown object. It walks every component, so keep the result.
    template <class T>
    Ref<T> FindFirst() const {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> matches;
        for (const auto& component : components) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && !component->isGoing && component->Owner().ActiveInHierarchy()) {
                matches.emplace_back(match, component.get());
            }
        }
        return matches;
    }

    /// The hidden objects at the top: one for the persistent objects, and one for each scene.
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots; }
    int CountObjects() const;

    // The steps of a frame, in their order.
    void StartComponents();
    void Update();
    void FinishLoading();
    void Animate();
    void LateUpdate();
    void DestroyDoomed();
    void Layout();

    void NotifyPaused(bool isPaused);
    /// Tells every component that the game is quitting, and destroys everything.
    void Shutdown();

private:
    friend Component;
    friend GameObject;

    void Run(void (Component::*hook)());
    void ForEachCreated(const std::function<void(Component&)>& call);
    void DestroyRootsFrom(std::size_t first);

    std::vector<std::shared_ptr<GameObject>> roots;
    /// In order of creation, which is the order of their hooks.
    std::vector<std::shared_ptr<Component>> components;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::shared_ptr<Entity>> remains;
    std::string pendingScene;
    std::int64_t pendingSince = 0;
};

}  // namespace Ovlo
