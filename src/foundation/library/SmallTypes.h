#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace Ovlo {

/// A value that is worked out once: at once, or when it is first wanted.
template <class T>
class CacheValue {
public:
    CacheValue(Callback<T()> getValueDelegate, bool isCacheDeferred)
        : getValueDelegate(std::move(getValueDelegate)) {
        if (!isCacheDeferred) {
            InvokeCacheValue();
        }
    }

    const T& ValueGetOrCache() {
        InvokeCacheValue();
        return value;
    }

private:
    // Marked first, so that a producer that throws, or asks for the value itself, runs only once.
    void InvokeCacheValue() {
        if (!std::exchange(isCache, true)) {
            value = getValueDelegate();
        }
    }

    T value{};
    Callback<T()> getValueDelegate;
    bool isCache = false;
};

/// Base of records that are copied through their base.
class Cloneable {
public:
    virtual ~Cloneable() = default;

    /// A shallow copy. Throws when the object is not a `T`.
    template <class T>
    T Clone() const {
        return dynamic_cast<const T&>(*this);
    }
};

/// The hash and the equality of an unordered map whose keys are grid cells.
struct DictionaryIntComparers {
    static bool Equals(Vec2 a, Vec2 b) { return a == b; }
    static int GetHashCode(Vec2 v) { return int(Clamp(v.y + v.x * 100, -2e9f, 2e9f)); }

    bool operator()(Vec2 a, Vec2 b) const { return Equals(a, b); }
    std::size_t operator()(Vec2 v) const { return std::size_t(GetHashCode(v)); }
};

namespace Base {
struct Object {};
}  // namespace Base

class PusherDataManager : public Component {
    OVLO_DESCRIBE(PusherDataManager, ())
};

}  // namespace Ovlo
