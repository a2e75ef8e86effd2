#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Service.h"

namespace Ovlo {

/// Runs work beside the frames, each on a thread of its own. The engine ends it before the rest of
/// itself, and waits for what still runs then, so that no work outlives what it reads: the text's
/// rules, the fonts, the program's statics. Nobody else waits for it.
class Workers : public Service<Workers> {
public:
    Workers() = default;
    ~Workers();

    /// `work` reads only what it owns, and tells whoever wants its result by itself.
    void Run(std::function<void()> work);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> isDone;
    };
    /// Forgets the workers that have ended.
    void JoinEnded();

    std::vector<Worker> workers;
};

}  // namespace Ovlo
