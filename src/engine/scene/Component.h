#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Describe.h"
#include "engine/scene/GameObject.h"

namespace Ovlo {

struct Staging;
struct ComponentType;

/// A piece of behaviour on a scene object. It lives from the moment it is added until the end of
/// the frame in which it or its object is destroyed; then its hook runs, its routines stop, its
/// subscriptions end, and the callbacks and events that are its members are emptied.
class Component : public Entity, public Subscriber {
public:
    /// Stays valid for as long as the component does, also on a kept one. Not for constructors.
    GameObject& Owner() const { return *owner; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    /// Shows or hides the whole object.
    void SetActive(bool isActive) { owner->SetActive(isActive); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is shown: only then do the per-frame hooks run.
    bool IsActiveAndEnabled() const { return isLive; }

    /// Runs the routine's first step now, and the rest on later frames, until it ends or the object
    /// is hidden or destroyed. On a hidden or destroyed object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Null for a class that is not registered.
    const ComponentType* Type() const;

protected:
    /// When its template has been read, or it has been added: also on a hidden object.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, before its first update and before it is first drawn.
    virtual void OnStarted() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyed() {}
    /// The game goes to the background, or comes back.
    virtual void OnPaused(bool /*isPaused*/) {}
    virtual void OnQuitting() {}

    // The engine's own steps: animation before the late updates, layout after them, and the walk
    // that gathers what is on the screen.
    virtual void OnAnimate() {}
    virtual void OnLayout() {}
    virtual void OnStage(Staging&) {}

private:
    friend class GameObject;
    friend class LayoutGroup;
    friend class Stage;
    friend class TemplateReader;
    friend class World;
    template <class T>
    friend std::shared_ptr<T> MakeComponent();

    void Create();
    void RefreshLiveness();
    void Destroy();

    std::shared_ptr<GameObject> owner;
    std::vector<RoutineHandle> routines;
    std::vector<ClosureHolder*> closures;
    bool enabled = true;
    bool isLive = false;
    bool isCreated = false;
    bool isStarted = false;
    bool isGoing = false;

    OVLO_DESCRIBE(Component, (), enabled)
};

template <class T>
std::shared_ptr<T> MakeComponent() {
    const ClosureHolder::Census census;
    const auto component = std::make_shared<T>();
    static_cast<Component&>(*component).closures = census.Within(component.get(), sizeof(T));
    return component;
}

template <class T>
Ref<T> GameObject::AddComponent() {
    if (IsDestroyed()) {
        return {};
    }
    const std::shared_ptr<T> component = MakeComponent<T>();
    Attach(component);
    static_cast<Component&>(*component).Create();
    return component;
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return {match, component.get()};
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> matches;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            matches.emplace_back(match, component.get());
        }
    }
    return matches;
}

}  // namespace Ovlo
