#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ovlo {

struct ApplicationInfo;

/// Keeps the player's folders to one process, so that a second copy of the program cannot spoil
/// what the first is writing there. The lock is the system's own, on the folders themselves: it
/// writes nothing into them, and the system lets it go when the process ends, however it ends.
class HomeLock {
public:
    /// A launcher that took the lock on the settings folder, before it wrote anything of its own
    /// there, names its descriptor in this variable for the program that it starts.
    static constexpr const char* HANDED_DOWN = "OVLO_HOME_LOCK";

    /// Makes the settings and cache folders if they are missing, and locks both. Nothing when
    /// another process holds either. Where the file system has no locks to give, it holds what it
    /// can: a guard must never keep the player out.
    static std::optional<HomeLock> Take(const ApplicationInfo& info);

    HomeLock(HomeLock&& other) noexcept;
    HomeLock& operator=(HomeLock&&) = delete;
    ~HomeLock();

private:
    HomeLock() = default;
    /// False when another process holds the folder.
    bool Lock(const std::string& folder, int handedDown);

    std::vector<int> descriptors;
};

}  // namespace Ovlo
