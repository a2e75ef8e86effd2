/*
 * Runs outside programs in throwaway folders, stores slow results under the hash of their recipe,
 * and spreads jobs over threads. A Workshop owns its folder from construction to destruction, and
 * what a program prints passes through a file called `log` inside it.
 */
#include "pack/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>

#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"

namespace Ovlo::Pack {

// The recipe must contain everything that affects the result, since a stored result is returned
// without calling `make`. If `make` throws, nothing is stored.
std::string Cache::FindOrMake(const std::string& recipe,
                              const std::function<std::string()>& make) const {
    const std::string path = folder + "/" + Sha256Hex(recipe);
    if (std::optional<std::string> stored = Files::Read(path)) {
        return std::move(*stored);
    }
    std::string made = make();
    Files::Write(path, made);
    return made;
}

Workshop::Workshop(Origin source)
    : source(std::move(source)), folder(Files::CreateTemporaryFolder()) {
    if (folder.empty()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

Workshop::~Workshop() {
    Files::Remove(folder);
}

void Workshop::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string Workshop::Read(const std::string& name) const {
    return Files::Read(Path(name)).value_or("");
}

std::string Workshop::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        // These pointers borrow from `command`, which outlives the spawn.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the folder must be entered first, or `log` would
    // be created in the caller's folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // After a failed spawn `child` is still 0, and waiting for 0 would reap any child of the
    // process group, so the wait must be skipped. A nonzero status covers both an error code and
    // death by a signal.
    if (failure != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw Error(source, command[0] + " failed: " + Read("log"));
    }
    return Read("log");
}

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    // Declared before the workers, because their futures wait on destruction and the threads still
    // use `next` until then.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic increment hands each index to one worker. A throwing job ends that
            // worker's loop, while the others carry on.
            for (std::size_t job; (job = next++) < jobs.size();) {
                jobs[job]();
            }
        }));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

}  // namespace Ovlo::Pack
