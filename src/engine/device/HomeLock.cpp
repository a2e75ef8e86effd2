#include "engine/device/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

bool IsSameFile(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// The launcher's descriptor, once: the programs that this one starts must not take it for theirs.
int TakeHandedDown() {
    const char* text = std::getenv(HomeLock::HANDED_DOWN);
    const std::optional<std::int64_t> number = ParseInteger(text ? text : "");
    ::unsetenv(HomeLock::HANDED_DOWN);
    return number && *number > STDERR_FILENO && *number < 1 << 20 ? int(*number) : -1;
}

}  // namespace

std::optional<HomeLock> HomeLock::Take(const ApplicationInfo& info) {
    HomeLock lock;
    if (!lock.Lock(info.settingsFolder, TakeHandedDown())) {
        return std::nullopt;
    }
    // The cache may lie in the home or elsewhere, even in another copy's home: it is locked apart.
    if (!lock.Lock(info.cacheFolder, -1)) {
        return std::nullopt;
    }
    return lock;
}

HomeLock::HomeLock(HomeLock&& other) noexcept : descriptors(std::move(other.descriptors)) {
    other.descriptors.clear();
}

HomeLock::~HomeLock() {
    for (const int descriptor : descriptors) {
        ::close(descriptor);
    }
}

bool HomeLock::Lock(const std::string& folder, int handedDown) {
    Files::CreateFolder(folder);
    int descriptor = -1;
    if (handedDown >= 0 && IsSameFile(handedDown, folder)) {
        descriptor = handedDown;
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    } else {
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        return true;
    }
    descriptors.push_back(descriptor);
    // The launcher's lock is this very one: taking it again changes nothing.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return errno != EWOULDBLOCK;
        }
    }
    return true;
}

}  // namespace Ovlo
