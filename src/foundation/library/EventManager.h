#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "foundation/Singleton.h"

namespace Ovlo {

/// Carries events between parts of the game that do not know each other. An event's type is its
/// address. A listener is removed by the same delegate, or a copy of it, that was added.
class EventManager : public SingletonBase<EventManager> {
public:
    template <class T>
    using EventDelegate = Callback<void(const T&)>;

    template <class T>
    void AddListener(EventDelegate<T> listener) {
        Listeners<T>().push_back(std::move(listener));
    }

    /// Of a listener that was added twice, the later entry goes.
    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        std::vector<EventDelegate<T>>& listeners = Listeners<T>();
        const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (last != listeners.rend()) {
            listeners.erase(std::prev(last.base()));
        }
    }

    /// Calls those who listen at this moment, in the order added. Throws for a null event.
    template <class T>
    void Sent(const T& e) {
        if constexpr (requires { *e, !e; }) {
            if (!e) {
                throw std::invalid_argument("e");
            }
        }
        for (const EventDelegate<T>& listener : std::vector(Listeners<T>())) {
            listener(e);
        }
    }

    void ClearAll() { _delegates.clear(); }

protected:
    void Initialize() override {}

private:
    template <class T>
    std::vector<EventDelegate<T>>& Listeners() {
        using List = std::vector<EventDelegate<T>>;
        return std::any_cast<List&>(_delegates.try_emplace(typeid(T), List()).first->second);
    }

    std::map<std::type_index, std::any> _delegates;
};

}  // namespace Ovlo
