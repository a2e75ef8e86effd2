/*
 * Checks that only one process at a time can hold the folders of a home. Rivals are forked
 * children, which report through their exit status or a pipe whether they got the lock. Covered
 * are a holder that is killed, homes that share only some folders, and a lock that a launcher took
 * beforehand and hands down by an environment variable.
 */
#include "engine/device/HomeLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/text/Strings.h"

namespace Ovlo {
namespace {

class HomeLockTest : public testing::Test {
protected:
    ~HomeLockTest() override { Files::Remove(root); }

    // Without a cache of its own, a home keeps it inside its settings folder: Home("a") uses a and
    // a/cache. That is why Home("b", "a/cache") collides with it although their settings folders
    // differ.
    ApplicationInfo Home(const std::string& settings, const std::string& cache = "") const {
        ApplicationInfo info;
        info.settingsFolder = root + "/" + settings;
        info.cacheFolder = cache.empty() ? info.settingsFolder + "/cache" : root + "/" + cache;
        return info;
    }

    /// Takes the lock in a child process, which answers whether it got it.
    static bool TakesInAChild(const ApplicationInfo& info) {
        const pid_t child = fork();
        if (child == 0) {
            // _exit ends the child at once, without the exit handlers and buffered output that it
            // copied from the test process. Whatever lock it got ends with it, so asking leaves
            // nothing held.
            _exit(HomeLock::Take(info) ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        // A child that crashes counts as one that did not get the lock.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string root = Files::CreateTemporaryFolder();
};

TEST_F(HomeLockTest, KeepsASecondProcessOutUntilTheFirstEndsEvenByAKill) {
    const ApplicationInfo info = Home("new/home");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    if (first == 0) {
        // The lock stays in a named variable so that it is still held during the pause.
        const std::optional<HomeLock> lock = HomeLock::Take(info);
        (void)!write(ready[1], lock ? "y" : "n", 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    // Waits for the child's answer, as trying before it holds the lock would prove nothing.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    // A first start makes the folder that it locks.
    EXPECT_TRUE(Files::Exists(info.settingsFolder));

    EXPECT_FALSE(HomeLock::Take(info).has_value());
    // A kill runs no destructors, so the lock must go with the process itself. The wait makes sure
    // that the process is gone before the next attempt.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(HomeLock::Take(info).has_value());
    close(ready[0]);
    close(ready[1]);
}

TEST_F(HomeLockTest, HoldsEachFolderThatTwoCopiesWouldShare) {
    struct Case {
        const char* what;
        ApplicationInfo first;
        ApplicationInfo second;
        bool isHeld;
    };
    const Case cases[] = {
        {"one home", Home("a"), Home("a"), true},
        {"one data folder, two caches", Home("data", "cache1"), Home("data", "cache2"), true},
        {"two data folders, one cache", Home("data1", "cache"), Home("data2", "cache"), true},
        {"a cache in another's home", Home("a"), Home("b", "a/cache"), true},
        {"two homes", Home("a"), Home("b"), false},
        {"nothing shared", Home("data1", "cache1"), Home("data2", "cache2"), false},
    };
    for (const Case& each : cases) {
        // Held until the end of this round and then released, so later rows can use the same
        // folder names again.
        const std::optional<HomeLock> first = HomeLock::Take(each.first);
        ASSERT_TRUE(first.has_value()) << each.what;
        EXPECT_EQ(TakesInAChild(each.second), !each.isHeld) << each.what;
    }
}

TEST_F(HomeLockTest, TakesOnTheLockThatItsLauncherHandsDown) {
    const ApplicationInfo info = Home("home");
    const ApplicationInfo other = Home("other");
    Files::CreateFolder(info.settingsFolder);
    Files::CreateFolder(other.settingsFolder);
    // A flock belongs to the open descriptor and is shared by forked children that inherit it.
    // Here the test plays the launcher, and the variable tells the child the descriptor's number.
    const int launcher = open(info.settingsFolder.c_str(), O_RDONLY | O_DIRECTORY);
    const int elsewhere = open(other.settingsFolder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(launcher, LOCK_EX | LOCK_NB), 0);

    setenv(HomeLock::HANDED_DOWN, Format("{0}", launcher).c_str(), 1);
    EXPECT_TRUE(TakesInAChild(info));
    // A descriptor of another folder is no lock on this one.
    setenv(HomeLock::HANDED_DOWN, Format("{0}", elsewhere).c_str(), 1);
    EXPECT_FALSE(TakesInAChild(info));
    unsetenv(HomeLock::HANDED_DOWN);
    // The child still inherits the locked descriptor, but without the variable it is refused like
    // any other process.
    EXPECT_FALSE(TakesInAChild(info));
    close(launcher);
    close(elsewhere);
    // Closing the last descriptor released the launcher's lock, so the home can be taken without
    // one handed down.
    EXPECT_TRUE(TakesInAChild(info));
}

}  // namespace
}  // namespace Ovlo
