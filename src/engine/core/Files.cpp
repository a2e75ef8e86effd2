/*
 * Reads, maps and writes whole files through POSIX calls. New content goes to a temporary file in
 * the target's folder and takes the target's name by a rename once it is complete, so a failed
 * write leaves the old file as it was. `Put` does this in one go and `Writer` piece by piece, both
 * through `CreateBeside`, `WriteAll` and `Rename`, where the simulated errors also take effect.
 * `Put` records its fault per thread, a `Writer` in itself.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace Ovlo::Files {

namespace fs = std::filesystem;

namespace {

/// A file's bytes, mapped into memory for as long as somebody reads them.
class Mapping {
public:
    Mapping(void* start, std::size_t size) : view(static_cast<const char*>(start), size) {}
    // A copy would unmap the same pages a second time.
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { ::munmap(const_cast<char*>(view.data()), view.size()); }

    const std::string_view view;
};

/// What a test has made the disk answer.
struct DiskError {
    int error = 0;
    // Counts only when `error` is one of the room errors; any other refuses every write.
    std::size_t room = 0;
};
DiskError simulated;
int simulatedRenameError = 0;

thread_local WriteFault lastFault = WriteFault::None;

bool IsRoomError(int error) {
    return error == ENOSPC || error == EDQUOT;
}

bool IsSimulatedLocked() {
    return simulated.error != 0 && !IsRoomError(simulated.error);
}

bool IsSimulatedFull(int file, std::size_t bytes) {
    if (simulated.error == 0) {
        return false;
    }
    const off_t at = ::lseek(file, 0, SEEK_CUR);
    // With room for 100 bytes and 80 written, 20 more pass, but 30 are refused whole, since 110
    // exceeds the room.
    return !IsRoomError(simulated.error) ||
           std::size_t(std::max<off_t>(at, 0)) + bytes > simulated.room;
}

WriteFault FaultOf(int error) {
    return IsRoomError(error) ? WriteFault::NoRoom : WriteFault::Unwritable;
}

/// False, with `errno` set, when the disk refuses a part.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (IsSimulatedFull(file, bytes.size())) {
            errno = simulated.error;
            return false;
        }
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A short write drops only what was taken, and an interrupted one, at -1, drops nothing
        // and is tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// A private file beside `path`, in its folder, which is made first; -1, with `errno` set, when
/// either cannot be made.
int CreateBeside(const std::string& path, std::string& temporary) {
    if (IsSimulatedLocked()) {
        errno = simulated.error;
        return -1;
    }
    std::error_code folderError;
    fs::create_directories(fs::path(path).parent_path(), folderError);
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    // The folder's error is the cause, where `mkostemp` could only tell that the folder is
    // missing.
    if (file < 0 && folderError) {
        errno = folderError.value();
    }
    return file;
}

/// Writes the bytes and closes the file: 0, or the error that refused them.
int Fill(int file, std::string_view bytes, Sync sync) {
    const bool isSynced = WriteAll(file, bytes) && (sync == Sync::No || ::fsync(file) == 0);
    // Taken before `close`, which may overwrite `errno`.
    const int error = isSynced ? 0 : errno;
    // A close can report a write that failed late; an earlier error takes precedence.
    if (::close(file) != 0 && error == 0) {
        return errno;
    }
    return error;
}

bool Fail(int error) {
    lastFault = FaultOf(error);
    return false;
}

/// Gives the file written beside `path` its name: 0, or the error that refused it.
int Rename(const std::string& temporary, const std::string& path) {
    if (simulatedRenameError != 0) {
        return simulatedRenameError;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

/// Writes the bytes beside `path`, and then gives them its name, or, to try the disk, removes them.
bool Put(const std::string& path, std::string_view bytes, Sync sync, bool isKept) {
    lastFault = WriteFault::None;
    // `mkostemp` replaces the six letters in place, so after `CreateBeside` this holds the real
    // name.
    std::string temporary = path + ".XXXXXX";
    const int file = CreateBeside(path, temporary);
    if (file < 0) {
        return Fail(errno);
    }
    int error = Fill(file, bytes, sync);
    if (error == 0 && isKept) {
        error = Rename(temporary, path);
    }
    // After the rename nothing is left under the temporary name. A probe goes on with error 0,
    // removes its file and still returns true.
    if (error == 0 && isKept) {
        return true;
    }
    ::unlink(temporary.c_str());
    return error == 0 || Fail(error);
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    // Bundles stay in memory as read: grown by doubling, a string would hold up to twice its bytes.
    std::string bytes;
    struct stat status {};
    if (::fstat(file, &status) == 0) {
        bytes.reserve(std::size_t(std::max<off_t>(status.st_size, 0)));
    }
    char buffer[1 << 16];
    ssize_t count = 0;
    while ((count = ::read(file, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, count);
    }
    ::close(file);
    // The loop ends with 0 at the end of the file and -1 on an error, in which case the part
    // already read is dropped.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::shared_ptr<const std::string_view> Map(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return nullptr;
    }
    const std::size_t size = ::lseek(file, 0, SEEK_END);
    // The mapping outlasts the descriptor, which can be closed at once. An empty file gives null,
    // because `mmap` refuses a length of 0.
    void* const bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    ::close(file);
    if (bytes == MAP_FAILED) {
        return nullptr;
    }
    const auto mapping = std::make_shared<Mapping>(bytes, size);
    // Points to the view but shares ownership of the mapping, so the last copy to go unmaps the
    // file.
    return {mapping, &mapping->view};
}

bool Write(const std::string& path, std::string_view bytes, Sync sync) {
    return Put(path, bytes, sync, true);
}

bool Probe(const std::string& path, std::string_view bytes) {
    return Put(path, bytes, Sync::Yes, false);
}

WriteFault LastWriteFault() {
    return lastFault;
}

// If the file cannot be made, `file` stays negative, and `Append` and `Finish` return false.
Writer::Writer(const std::string& path) : path(path), temporary(path + ".XXXXXX") {
    file = CreateBeside(path, temporary);
    if (file < 0) {
        Fail(errno);
    }
}

Writer::~Writer() {
    // A writer that goes without a successful `Finish` leaves nothing behind.
    if (file >= 0) {
        ::close(file);
        ::unlink(temporary.c_str());
    }
}

bool Writer::Append(std::string_view bytes) {
    // The first refusal closes and removes the file, so later calls fail without touching the
    // disk.
    if (file >= 0 && !WriteAll(file, bytes)) {
        Fail(errno);
        ::close(std::exchange(file, -1));
        ::unlink(temporary.c_str());
    }
    return file >= 0;
}

bool Writer::Finish() {
    if (file < 0) {
        return false;
    }
    // `file` becomes -1 whatever the outcome, so the destructor neither closes it again nor
    // removes anything. The rename is tried only after a clean close.
    const int error = ::close(std::exchange(file, -1)) == 0 ? Rename(temporary, path) : errno;
    if (error == 0) {
        return true;
    }
    Fail(error);
    ::unlink(temporary.c_str());
    return false;
}

bool Writer::Fail(int error) {
    fault = FaultOf(error);
    return false;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

void Remove(const std::string& path) {
    // A simulated lack of room does not prevent removal, only the other errors do.
    if (IsSimulatedLocked()) {
        return;
    }
    std::error_code error;
    fs::remove_all(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop, so a folder that cannot be opened gives an empty list.
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        names.push_back(at->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void SimulateDiskError(int error, std::size_t room) {
    simulated = {error, room};
    // Error 0 ends both simulations, that of renaming too.
    if (error == 0) {
        simulatedRenameError = 0;
    }
}

void SimulateRenameError(int error) {
    simulatedRenameError = error;
}

std::string CreateTemporaryFolder() {
    std::error_code error;
    std::string path = fs::temp_directory_path(error) / "ovlo-XXXXXX";
    return ::mkdtemp(path.data()) ? path : "";
}

std::string ProgramFolder() {
    std::error_code error;
    // If the link cannot be read, the path is empty and so is the result.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace Ovlo::Files
