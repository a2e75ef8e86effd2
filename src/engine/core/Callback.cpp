/*
 * Keeps the censuses of a thread as a stack linked by `outer`, so a holder is noted by the
 * innermost one alone.
 */
#include "engine/core/Callback.h"

#include <cstdint>
#include <utility>

namespace Ovlo {

namespace {
thread_local ClosureHolder::Census* census = nullptr;
}

ClosureHolder::ClosureHolder() {
    if (census) {
        census->seen.push_back(this);
    }
}

ClosureHolder::Census::Census() : outer(std::exchange(census, this)) {}

ClosureHolder::Census::~Census() {
    census = outer;
}

std::vector<ClosureHolder*> ClosureHolder::Census::Within(const void* object,
                                                          std::size_t size) const {
    std::vector<ClosureHolder*> members = seen;
    std::erase_if(members, [&](const ClosureHolder* holder) {
        // Unsigned subtraction wraps for a holder below the object, so one comparison tests both
        // bounds.
        return std::uintptr_t(holder) - std::uintptr_t(object) >= size;
    });
    return members;
}

}  // namespace Ovlo
