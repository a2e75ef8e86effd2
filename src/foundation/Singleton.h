#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/device/Application.h"
#include "engine/scene/World.h"

namespace Ovlo {

/// What the component singletons share: the registration of `T`, found or made on first use.
/// A second copy destroys its own object, and nothing is made once the game is quitting.
template <class T>
class ComponentSingleton : public Component {
public:
    static Ref<T> GetInstance() {
        if (instance || m_IsQuit) {
            return instance;
        }
        if (!Search()) {
            instance = GameObject::Create("Ovlo." + std::string(T::TYPE_NAME))->AddComponent<T>();
        }
        static_cast<ComponentSingleton&>(*instance).InitializeOnce();
        return instance;
    }

    static bool IsQuit() { return m_IsQuit; }

protected:
    virtual void Initialize() {}
    virtual void Release() {}

    void OnCreated() override {
        if (!instance) {
            instance = GetComponent<T>();
        }
        if (!IsRegistered()) {
            return Owner().Destroy();
        }
        InitializeOnce();
    }

    void OnDestroyed() override {
        if (IsRegistered()) {
            instance = nullptr;
            Release();
        }
    }

    void OnQuitting() override {
        m_IsQuit = true;
        Application::Get().onShutdown.AddListener([] { m_IsQuit = false; });
    }

    bool IsRegistered() const { return instance.Get() == this; }

    static bool Search() {
        if (!instance) {
            instance = World::Get().FindFirst<T>();
        }
        return bool(instance);
    }

    static inline Ref<T> instance;

private:
    void InitializeOnce() {
        if (!std::exchange(m_IsAwake, true)) {
            Initialize();
        }
    }

    static inline bool m_IsQuit = false;
    bool m_IsAwake = false;
};

/// A component that, once it exists, lives for the rest of the run.
template <class T>
class PersistentSingleton : public ComponentSingleton<T> {
public:
    static Ref<T> Instance() { return Base::GetInstance(); }
    /// Looks through the scenes, but makes none.
    static bool IsExist() { return Base::Search(); }
    static bool IsExistNoCreate() { return bool(Base::instance); }

protected:
    void Initialize() override { World::Get().MakePersistent(this->Owner()); }

    void Release() override {
        if (this->IsRegistered()) {
            Base::instance = nullptr;
            this->Owner().Destroy();
        }
    }

private:
    using Base = ComponentSingleton<T>;
};

/// A component that exists once in a scene and dies with it.
template <class T>
class SceneSingleton : public ComponentSingleton<T> {
public:
    static bool IsExist() { return bool(ComponentSingleton<T>::instance); }

protected:
    void Initialize() override = 0;
    void Release() override = 0;
};

/// The same, for one that needs no setting up.
template <class T>
class StaticSingleton : public ComponentSingleton<T> {
public:
    static Ref<T> Instance() { return ComponentSingleton<T>::GetInstance(); }
    static Ref<T> Instantiate() { return Instance(); }
    static bool isQuit() { return ComponentSingleton<T>::IsQuit(); }
};

/// Frees the packaged assets that nothing uses any more.
void UnloadUnusedAssets();

/// A plain object that is made on first use and kept for the run.
template <class T>
class SingletonBase {
public:
    virtual ~SingletonBase() = default;

    static std::shared_ptr<T> Instance() {
        if (!instance) {
            // Stored first, so that `Initialize` may ask for the instance itself.
            instance = std::make_shared<T>();
            Application::Get().onShutdown.AddListener([] { instance.reset(); });
            static_cast<SingletonBase&>(*instance).Initialize();
        }
        return instance;
    }

    virtual void Release() {
        const std::shared_ptr<T> last = instance.get() == this ? std::move(instance) : nullptr;
        UnloadUnusedAssets();
    }

protected:
    virtual void Initialize() = 0;

private:
    static inline std::shared_ptr<T> instance;
};

/// Hosts the routines of code that has no scene object, and those that must outlive a scene.
class RoutineHost : public PersistentSingleton<RoutineHost> {
    OVLO_DESCRIBE(RoutineHost, ())
};

}  // namespace Ovlo
