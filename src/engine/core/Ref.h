#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Ovlo {

/// Base of scene objects and components. The scene tree owns them; everybody else holds a `Ref`.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// True from the end of the frame in which it was told to go.
    bool IsDestroyed() const { return isDestroyed; }
    /// Unique within a run.
    int InstanceId() const { return instanceId; }

protected:
    Entity();

    bool isDestroyed = false;

private:
    int instanceId;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& handle);

/// The everyday handle to an object or a component. It does not own, and is false once its target
/// is destroyed. Reaching through one whose target is gone throws, which ends the current hook,
/// routine or event as a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target, target) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Find(), other.entity) {}
    /// For an interface that a component implements.
    Ref(T* target, Entity* whole) {
        if (target) {
            life = whole->weak_from_this();
            entity = whole;
            pointer = target;
        }
    }

    explicit operator bool() const { return !life.expired() && !entity->IsDestroyed(); }
    /// Null unless the target is alive.
    T* Get() const { return *this ? pointer : nullptr; }
    T* operator->() const {
        if (life.expired()) {
            ThrowDeadReference(typeid(Ref));
        }
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Find()), entity};
    }

    /// Handles to destroyed targets all equal the empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* Find() const { return life.expired() ? nullptr : pointer; }

    std::weak_ptr<Entity> life;
    Entity* entity = nullptr;
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A described reference that a template may leave unfilled.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// An owning handle, for a closure that must still run after its component is destroyed. A kept,
/// destroyed component still has its data; engine calls on it do nothing.
template <std::derived_from<Entity> T>
std::shared_ptr<T> Keep(T* target) {
    return {target->shared_from_this(), target};
}

}  // namespace Ovlo
