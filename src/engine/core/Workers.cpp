/*
 * Gives each piece of work its own thread and joins it later: ended ones when new work arrives,
 * the rest in the destructor.
 */
#include "engine/core/Workers.h"

#include <algorithm>

namespace Ovlo {

Workers::~Workers() {
    for (Worker& worker : workers) {
        worker.thread.join();
    }
}

void Workers::Run(std::function<void()> work) {
    JoinEnded();
    auto isDone = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), isDone] {
        work();
        *isDone = true;
    });
    workers.push_back({std::move(thread), std::move(isDone)});
}

void Workers::JoinEnded() {
    std::erase_if(workers, [](Worker& worker) {
        if (!*worker.isDone) {
            return false;
        }
        // The flag is set as the thread's last step, so this join hardly waits.
        worker.thread.join();
        return true;
    });
}

}  // namespace Ovlo
