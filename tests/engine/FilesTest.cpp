/*
 * Checks how files are read, written and removed, above all on a disk that fails. Most failures
 * are simulated by an error number, and one test repeats them on a small mounted disk. The rule
 * throughout is that a failed write keeps the old content, leaves no partial file beside it and
 * says whether room was lacking or the disk takes no writes. The simulated error outlasts single
 * calls, so each test that sets one has to clear it before it prepares files again.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "engine/core/Files.h"

namespace Ovlo {
namespace {

using Files::WriteFault;

TEST(Files, AFileReadHoldsNoMoreMemoryThanItsBytes) {
    const std::string folder = Files::CreateTemporaryFolder();
    const std::string path = folder + "/bundle";
    for (const std::size_t size : {0, 1, 1 << 16, (3 << 20) + 1}) {
        const std::string bytes(size, 'b');
        ASSERT_TRUE(Files::Write(path, bytes, Files::Sync::No));
        const std::optional<std::string> read = Files::Read(path);
        ASSERT_EQ(read, bytes);
        // An empty std::string already has some capacity of its own, which is the least that sizes
        // 0 and 1 can be held to.
        EXPECT_LE(read->capacity(), std::max(size, std::string().capacity())) << size;
    }
    // An absent file gives no value, unlike the empty file above, which reads as an empty string.
    EXPECT_EQ(Files::Read(folder + "/absent"), std::nullopt);
    Files::Remove(folder);
}

/// A folder of its own, with "old" in a file in it.
class FailingDisk : public testing::Test {
protected:
    FailingDisk() { Files::Write(path, "old"); }
    ~FailingDisk() override {
        // The error goes first: under a simulated EROFS a removal does nothing, and the folder
        // would stay behind.
        Files::SimulateDiskError(0);
        Files::Remove(folder);
    }

    // Must be declared before path, which is built from it. Both exist by the time the
    // constructor's body writes the file.
    std::string folder = Files::CreateTemporaryFolder();
    std::string path = folder + "/record";
};

TEST_F(FailingDisk, SaysWhetherItIsFullOrTakesNothing) {
    // Room is how many bytes fit before the error strikes: 100 bytes into a room of 100 pass, 101
    // do not. With EROFS and EACCES even one byte fails despite a megabyte of room. The room holds
    // for each attempt anew, as the row with 100 bytes passes the probe, the write and the writer
    // in turn.
    const struct {
        int error;
        std::size_t room;
        std::size_t bytes;
        WriteFault fault;
    } disks[] = {
        {ENOSPC, 0, 1, WriteFault::NoRoom},          {ENOSPC, 100, 100, WriteFault::None},
        {ENOSPC, 100, 101, WriteFault::NoRoom},      {EDQUOT, 10, 4096, WriteFault::NoRoom},
        {EROFS, 1 << 20, 1, WriteFault::Unwritable}, {EACCES, 1 << 20, 1, WriteFault::Unwritable}};
    for (const auto& [error, room, bytes, fault] : disks) {
        // A row that succeeds leaves its own bytes in the file, so each one starts again from
        // "old".
        Files::Write(path, "old");
        Files::SimulateDiskError(error, room);
        const std::string written(bytes, 'n');
        // The probe answers as the write below will, but must leave the content alone.
        EXPECT_EQ(Files::Probe(path, written), fault == WriteFault::None) << error << " " << bytes;
        EXPECT_EQ(Files::LastWriteFault(), fault) << error << " " << bytes;
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_EQ(Files::Write(path, written), fault == WriteFault::None) << error << " " << bytes;
        EXPECT_EQ(Files::LastWriteFault(), fault) << error << " " << bytes;
        EXPECT_EQ(Files::Read(path), fault == WriteFault::None ? written : "old");
        EXPECT_EQ(Files::List(folder), std::vector<std::string>{"record"});

        Files::Writer writer(folder + "/part");
        // The fault may show while appending or only on finishing, and either counts as refused.
        const bool isTaken = writer.Append(written) && writer.Finish();
        EXPECT_EQ(isTaken, fault == WriteFault::None);
        EXPECT_EQ(writer.Fault(), fault);
        Files::SimulateDiskError(0);
        Files::Remove(folder + "/part");
    }
}

// Every byte went down, but the file never took its name: the old content stays, and nothing is
// left beside it.
TEST_F(FailingDisk, ThatRefusesTheRenameSaysWhyAndLeavesTheOldContent) {
    for (const auto& [error, fault] :
         {std::pair{ENOSPC, WriteFault::NoRoom}, std::pair{EROFS, WriteFault::Unwritable}}) {
        SCOPED_TRACE(error);
        Files::Write(path, "old");
        Files::SimulateRenameError(error);
        // The probe still succeeds, since the error strikes only at the rename, which comes after
        // the bytes. For the same reason the writer below takes its bytes and fails on finishing.
        EXPECT_TRUE(Files::Probe(path, "new"));
        EXPECT_FALSE(Files::Write(path, "new"));
        EXPECT_EQ(Files::LastWriteFault(), fault);
        EXPECT_EQ(Files::Read(path), "old");

        Files::Writer writer(folder + "/part");
        EXPECT_TRUE(writer.Append("new"));
        EXPECT_FALSE(writer.Finish());
        EXPECT_EQ(writer.Fault(), fault);
        EXPECT_EQ(Files::List(folder), std::vector<std::string>{"record"});
        Files::SimulateDiskError(0);
    }
    // Clearing the disk error has cleared the rename error as well.
    EXPECT_TRUE(Files::Write(path, "new"));
}

TEST_F(FailingDisk, ThatIsFullStillLetsRoomBeMadeButOneThatIsReadOnlyDoesNot) {
    Files::SimulateDiskError(ENOSPC);
    Files::Remove(path);
    EXPECT_FALSE(Files::Exists(path));

    Files::SimulateDiskError(0);
    Files::Write(path, "old");
    Files::SimulateDiskError(EROFS);
    Files::Remove(path);
    EXPECT_TRUE(Files::Exists(path));
}

// The same on a real disk, where a test may mount one: a small one that is full, and then
// read-only.
TEST_F(FailingDisk, ThatIsRealSaysSoToo) {
    const std::string disk = folder + "/disk";
    Files::CreateFolder(disk);
    // The user is checked first, so that nobody else even tries to mount. Root may be refused too,
    // as in a container, and then the test is skipped as well.
    if (geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "needs root, to mount a small disk";
    }
    // Serves only to unmount when the test ends, even if an assertion returns early, and before
    // the fixture removes the folder. MNT_DETACH lets go of the disk even while something still
    // uses it.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        disk.c_str(), [](const char* path) { ::umount2(path, MNT_DETACH); });
    const std::string record = disk + "/record";
    EXPECT_TRUE(Files::Write(record, "old"));
    EXPECT_FALSE(Files::Write(disk + "/filler", std::string(1 << 20, 'f')));
    EXPECT_EQ(Files::LastWriteFault(), WriteFault::NoRoom);
    // This fits only if the failed megabyte gave its room back. With pages of 4 KB, the 56 KB and
    // the one page of the record leave 4 KB of the 64, too little for the 8 KB that are probed
    // next.
    EXPECT_TRUE(Files::Write(disk + "/filler", std::string(56 << 10, 'f'), Files::Sync::No));
    EXPECT_FALSE(Files::Probe(record, std::string(8 << 10, 'n')));
    EXPECT_EQ(Files::LastWriteFault(), WriteFault::NoRoom);
    EXPECT_EQ(Files::Read(record), "old");

    // Turns the same disk read-only with its content in place, so the record is still there to be
    // refused.
    ASSERT_EQ(::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_FALSE(Files::Write(record, "new"));
    EXPECT_EQ(Files::LastWriteFault(), WriteFault::Unwritable);
    Files::Remove(record);
    EXPECT_EQ(Files::Read(record), "old");
}

}  // namespace
}  // namespace Ovlo
