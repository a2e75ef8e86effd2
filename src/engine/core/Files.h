#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files by path. Nothing here throws: a failure is false or nothing.
namespace Ovlo::Files {

std::optional<std::string> Read(const std::string& path);

/// Whether a write waits for the disk, and so outlasts a power cut too.
enum class Sync { No, Yes };

/// The file's bytes in place, for as long as the pointer lives; null when it cannot be read.
std::shared_ptr<const std::string_view> Map(const std::string& path);

/// Why a write failed, in the terms that the player is told.
enum class WriteFault {
    None,
    /// The disk, or the share of it that is ours, is full.
    NoRoom,
    /// The disk takes nothing: it is read-only, not ours to write, or failing.
    Unwritable
};

/// Makes the folder, writes a private (0600) file beside `path`, syncs and renames it: a kill or a
/// full disk leaves the old content or the new, never part of one.
bool Write(const std::string& path, std::string_view bytes, Sync sync = Sync::Yes);
/// Writes and syncs the bytes beside `path` as `Write` does, but removes them in place of the
/// rename: whether the disk has room for them now, while `path` keeps what it holds.
bool Probe(const std::string& path, std::string_view bytes);
/// Why the last `Write` or `Probe` on this thread failed; `None` when it succeeded.
WriteFault LastWriteFault();

/// A private file written part by part beside `path`, which takes that name only when `Finish`
/// renames it: a kill leaves no part of it there. Dropped unfinished, it is removed.
class Writer {
public:
    explicit Writer(const std::string& path);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    /// False once any part has failed.
    bool Append(std::string_view bytes);
    /// False, and nothing at `path`, when a part failed.
    bool Finish();
    /// Why it failed; `None` while it has not.
    WriteFault Fault() const { return fault; }

private:
    bool Fail(int error);

    std::string path;
    std::string temporary;
    int file = -1;
    WriteFault fault = WriteFault::None;
};

bool Exists(const std::string& path);
bool CreateFolder(const std::string& path);
/// Removes a file, or a folder with all that is in it.
void Remove(const std::string& path);

/// For tests of a disk that fails, from now on and on every thread: a full one (`ENOSPC`,
/// `EDQUOT`) refuses any file's bytes past `room`, and any other error (`EROFS`) refuses every new
/// file and every removal. `error` 0 lets everything through again, renames too.
void SimulateDiskError(int error, std::size_t room = 0);
/// For tests of a disk that fails at the last step: every file is written, but its rename fails
/// with `error`, as on a disk that filled up or turned read-only meanwhile.
void SimulateRenameError(int error);
/// The sorted names of what is directly in the folder.
std::vector<std::string> List(const std::string& folder);
/// A new, empty folder among the system's temporary files.
std::string CreateTemporaryFolder();
/// The folder of the running program.
std::string ProgramFolder();

}  // namespace Ovlo::Files
