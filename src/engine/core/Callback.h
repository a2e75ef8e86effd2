#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Ovlo {

/// What `Callback` and `Event` share: a hold on closures that can be let go without knowing their
/// type. A destroyed component lets go of all that are its members, so a closure that keeps the
/// component never keeps it for ever.
class ClosureHolder {
public:
    /// Notes the holders that are constructed while it lives.
    class Census {
    public:
        Census();
        ~Census();
        /// Those that lie inside an object: its members.
        std::vector<ClosureHolder*> Within(const void* object, std::size_t size) const;

    private:
        friend ClosureHolder;
        Census* outer;
        std::vector<ClosureHolder*> seen;
    };

    void Drop() { const auto last = std::move(held); }

protected:
    ClosureHolder();

    std::shared_ptr<void> held;
};

template <class Signature>
class Callback;

/// One stored function. Calling an empty one does nothing, and a callback may replace itself or
/// destroy its holder while it runs.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> : public ClosureHolder {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Arguments...>)
        Callback(F function) {
        held = std::make_shared<Function>(std::move(function));
    }

    explicit operator bool() const { return held && *static_cast<Function*>(held.get()); }
    /// A callback equals its copies, and no other.
    bool operator==(const Callback& other) const { return held == other.held; }

    Result operator()(Arguments... arguments) const {
        if (!*this) {
            return Result();
        }
        const std::shared_ptr<void> running = held;
        return (*static_cast<Function*>(running.get()))(std::forward<Arguments>(arguments)...);
    }

private:
    using Function = std::function<Result(Arguments...)>;
};

}  // namespace Ovlo
