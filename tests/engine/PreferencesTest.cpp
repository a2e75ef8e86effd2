/*
 * Checks that preferences return after a restart from a file open to its owner alone, and that a
 * failed save leaves the earlier file intact.
 */
#include "engine/device/Preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

class Settings : public EngineTest {
protected:
    std::string path = home + "/preferences.json";
};

TEST_F(Settings, SurviveARestartInAPrivateFile) {
    Preferences::SetString("name", "はな");
    Preferences::SetFloat("BGM", 0.25f);
    Preferences::SetInt("push", 0);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "はな");
    EXPECT_EQ(Preferences::GetFloat("BGM", 1), 0.25f);
    EXPECT_EQ(Preferences::GetInt("push", 1), 0);
    // A value stored as text is not read as a number, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(Settings, KeepTheirOldContentWhenTheDiskIsFull) {
    Preferences::SetString("name", "old");
    ASSERT_TRUE(Preferences::Save());
    const std::vector<std::string> files = Files::List(home);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; the hard one stays, so the usual limit can be
    // restored.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal would end the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetString("name", std::string(1000, 'n'));
    const bool isSaved = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(Files::Read(path), R"({"name":"old"})");
    // The same list of files shows that the failed save left no partial file behind.
    EXPECT_EQ(Files::List(home), files);
}

}  // namespace
}  // namespace Ovlo
