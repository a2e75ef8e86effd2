#pragma once

#include <cstddef>

namespace Ovlo {

/// How much memory the program has, in bytes.
struct MemoryCounters {
    static MemoryCounters Read();

    /// What the allocator has taken from the system, and how much of that is handed out.
    std::size_t reserved = 0;
    std::size_t allocated = 0;
    /// The same for the heap of small blocks alone.
    std::size_t heap = 0;
    std::size_t heapInUse = 0;
    /// All of the process that is in physical memory.
    std::size_t resident = 0;
};

}  // namespace Ovlo
