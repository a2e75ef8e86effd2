#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Ovlo {

/// The right to end one listener. Letting go of it ends nothing.
class Subscription {
public:
    struct Listener {
        std::shared_ptr<void> function;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> listener) : listener(std::move(listener)) {}

    bool IsActive() const;
    void Dispose();

private:
    std::weak_ptr<Listener> listener;
};

/// Whatever ends its subscriptions when it is destroyed: every component.
class Subscriber {
public:
    Subscription Hold(Subscription subscription);

protected:
    void EndSubscriptions();

private:
    std::vector<Subscription> subscriptions;
    bool hasEnded = false;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase : public ClosureHolder {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

protected:
    Subscription Add(std::shared_ptr<void> function);
    void CallEach(const std::function<void(void*)>& call) const;

private:
    struct Listeners;
};

/// Any number of listeners, called in the order added. While they run, they may unsubscribe, raise
/// the event again or destroy it; one that is added meanwhile waits for the next time.
template <class... Arguments>
class Event : public EventBase {
public:
    using Function = std::function<void(Arguments...)>;

    /// Listens for as long as the event lives: for a widget that dies with its listener.
    Subscription AddListener(Function function) {
        return Add(std::make_shared<Function>(std::move(function)));
    }

    /// Listens until the owner is destroyed, so the function may use the owner's `this`.
    Subscription Subscribe(Subscriber* owner, Function function) {
        return owner->Hold(AddListener(std::move(function)));
    }

    void Invoke(Arguments... arguments) const {
        CallEach([&](void* function) { (*static_cast<Function*>(function))(arguments...); });
    }
};

/// A value that tells its subscribers when it changes; setting the value it has tells nobody.
template <class T>
class ReactiveProperty {
public:
    using Function = typename Event<T>::Function;

    ReactiveProperty() = default;
    ReactiveProperty(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }
    void Set(T next) {
        if (!(next == value)) {
            value = std::move(next);
            changed.Invoke(value);
        }
    }

    /// Calls the function with the value now, and at each change until the owner is destroyed.
    Subscription Subscribe(Subscriber* owner, Function function) const {
        const Subscription subscription = SubscribeToChanges(owner, function);
        function(value);
        return subscription;
    }

    /// The same without the first call.
    Subscription SubscribeToChanges(Subscriber* owner, Function function) const {
        return changed.Subscribe(owner, std::move(function));
    }

private:
    T value{};
    mutable Event<T> changed;
};

}  // namespace Ovlo
