/*
 * Checks that a program started on a home that is already locked gives up with a message and
 * leaves that home as it was. The test holds the lock itself, takes a picture of the home with
 * Contents, runs each program through RunAlone, and compares exit status, standard error and the
 * home's contents afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/Files.h"
#include "engine/device/HomeLock.h"
#include "main/Game.h"

namespace Ovlo {
namespace {

namespace fs = std::filesystem;

constexpr auto PATIENCE = std::chrono::seconds(30);

/// Every folder and file below `folder`, with each file's bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path();
        // Folders and unreadable files get a marker, so that they still count when two pictures
        // are compared.
        contents[path] = entry.is_directory() ? "(folder)" : Files::Read(path).value_or("(unread)");
    }
    return contents;
}

/// Runs the program without a display, its standard error in `errors`; its exit status, or -1 if
/// it did not end in time.
int RunAlone(std::vector<std::string> arguments, const std::string& errors) {
    // The pointers lead into `arguments`, which is this function's own copy and outlives the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each) {
        const std::string variable = *each;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")) {
            variables.push_back(variable);
        }
    }
    // Taken only now that `variables` is complete: while it grew, its strings could move and leave
    // earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC clears what an earlier run wrote, since the test gives each run the same file.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number, and then there is no child to wait for.
    if (started != 0) {
        return -1;
    }
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs; once it has ended, `status` is
    // filled in.
    for (const auto due = std::chrono::steady_clock::now() + PATIENCE;
         waitpid(child, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > due) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SecondCopy, OnAHeldHomeSaysSoAndTouchesNothing) {
    const std::string root = Files::CreateTemporaryFolder();
    const std::string home = root + "/home";
    // The script and the error file lie beside the home, not in it, or they would show up in the
    // comparison.
    const std::string script = root + "/settle.play";
    ASSERT_TRUE(Files::Write(home + "/preferences.json", R"({"asset_version":"0.0.1"})"));
    ASSERT_TRUE(Files::Write(home + "/cache/bundles/icon/dish/0123", "bundle"));
    ASSERT_TRUE(Files::Write(script, "player settled\nscene Title\n"));

    GameOptions options;
    options.home = home;
    const std::optional<HomeLock> first = HomeLock::Take(options.Info());
    ASSERT_TRUE(first.has_value());
    // Taken after the lock, so that anything the locking leaves in the home belongs to the
    // expected state. `first` keeps the lock until the test ends.
    const std::map<std::string, std::string> before = Contents(home);

    const std::string bin = Files::ProgramFolder();
    const std::vector<std::vector<std::string>> seconds = {
        {bin + "/ovlo-drive", "--home", home, script},
        {bin + "/ovlo", "--home", home, "--frames", "1"},
    };
    for (const std::vector<std::string>& second : seconds) {
        const std::string errors = root + "/errors";
        EXPECT_EQ(RunAlone(second, errors), 1) << second[0];
        EXPECT_EQ(Files::Read(errors).value_or(""), std::string(Game::ALREADY_RUNNING) + "\n")
            << second[0];
        EXPECT_EQ(Contents(home), before) << second[0];
    }
    Files::Remove(root);
}

}  // namespace
}  // namespace Ovlo
