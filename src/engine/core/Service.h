#pragma once

#include <stdexcept>

namespace Ovlo {

/// Base of the engine's ports and subsystems. The `Engine` owns one of each; while it lives, the
/// game reaches it as `T::Get()`.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current) {
            throw std::logic_error("the engine is not running");
        }
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { current = this; }
    ~Service() {
        if (current == this) {
            current = nullptr;
        }
    }

private:
    static inline Service* current = nullptr;
};

}  // namespace Ovlo
