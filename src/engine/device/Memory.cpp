/*
 * Adds up the C library's heap figures and the kernel's page count for this process; a block
 * mapped on its own counts as both reserved and handed out.
 */
#include "engine/device/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace Ovlo {

MemoryCounters MemoryCounters::Read() {
    const struct mallinfo2 blocks = mallinfo2();
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The file counts in pages; if it cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return {blocks.arena + blocks.hblkhd, blocks.uordblks + blocks.hblkhd, blocks.arena,
            blocks.uordblks, residentPages * std::size_t(sysconf(_SC_PAGESIZE))};
}

}  // namespace Ovlo
