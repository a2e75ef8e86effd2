/*
 * Adds, ends and calls listeners whose types are erased. The event's list owns each listener and a
 * subscription only watches it, so ending one empties its function and leaves the slot for a later
 * `Add` to clear.
 */
#include "engine/core/Event.h"

#include <utility>

#include "engine/core/Log.h"

namespace Ovlo {

bool Subscription::IsActive() const {
    const auto locked = listener.lock();
    return locked && locked->function;
}

void Subscription::Dispose() {
    if (const auto locked = listener.lock()) {
        const auto last = std::move(locked->function);
    }
}

Subscription Subscriber::Hold(Subscription subscription) {
    // An owner that has ended its subscriptions gets no new ones: they end at once.
    if (hasEnded) {
        subscription.Dispose();
        return subscription;
    }
    std::erase_if(subscriptions, [](const Subscription& each) { return !each.IsActive(); });
    return subscriptions.emplace_back(std::move(subscription));
}

void Subscriber::EndSubscriptions() {
    hasEnded = true;
    for (Subscription& subscription : std::exchange(subscriptions, {})) {
        subscription.Dispose();
    }
}

struct EventBase::Listeners {
    std::vector<std::shared_ptr<Subscription::Listener>> list;
    int callsUnderWay = 0;
};

Subscription EventBase::Add(std::shared_ptr<void> function) {
    if (!held) {
        held = std::make_shared<Listeners>();
    }
    auto& listeners = *static_cast<Listeners*>(held.get());
    // Erasing during a call would shift the indices that `CallEach` is walking.
    if (listeners.callsUnderWay == 0) {
        std::erase_if(listeners.list, [](const auto& listener) { return !listener->function; });
    }
    listeners.list.push_back(std::make_shared<Subscription::Listener>(std::move(function)));
    return Subscription(listeners.list.back());
}

void EventBase::CallEach(const std::function<void(void*)>& call) const {
    // This copy keeps the list alive if a listener destroys the event.
    const auto listeners = std::static_pointer_cast<Listeners>(held);
    if (!listeners) {
        return;
    }
    ++listeners->callsUnderWay;
    // The count is fixed first: with 2 listeners, a third added meanwhile is not reached.
    for (std::size_t i = 0, count = listeners->list.size(); i < count; ++i) {
        if (const std::shared_ptr<void> function = listeners->list[i]->function) {
            Log::Guard([&] { call(function.get()); });
        }
    }
    --listeners->callsUnderWay;
}

}  // namespace Ovlo
