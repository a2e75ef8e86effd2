#include "engine/bundles/Zip.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Files.h"

namespace Ovlo {
namespace {

// Run under the leak checker, this also shows that the refused entry's bytes were let go.
TEST(Zip, AnEntryThatTheArchiveRefusesFailsTheWholeArchive) {
    const std::string sameNameInTheArchive("a\0b", 3);
    EXPECT_THROW(Zip::Create({{"a", "first"}, {sameNameInTheArchive, "second"}, {"c", "third"}}),
                 std::runtime_error);

    const auto zip = Zip::FromBytes(Zip::Create({{"a", "first"}, {"c", "third"}}));
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->Read("a"), "first");
    EXPECT_EQ(zip->Read("c"), "third");
}

/// The archive of one entry, with the entry listed that many times in its directory under other
/// names of the same length: each of them reads the same bytes.
std::string ListedTimes(const std::string& archive, int times) {
    constexpr std::size_t END_RECORD = 22;
    constexpr std::size_t NAME_IN_RECORD = 46;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryStart = 0;
    std::string end = archive.substr(archive.size() - END_RECORD);
    std::memcpy(&directorySize, end.data() + 12, 4);
    std::memcpy(&directoryStart, end.data() + 16, 4);
    const std::string record = archive.substr(directoryStart, directorySize);
    std::string result = archive.substr(0, directoryStart);
    for (int copy = 0; copy < times; ++copy) {
        std::string renamed = record;
        renamed[NAME_IN_RECORD] = char('a' + copy / 26);
        renamed[NAME_IN_RECORD + 1] = char('a' + copy % 26);
        result += renamed;
    }
    const auto count = std::uint16_t(times);
    directorySize = std::uint32_t(record.size()) * std::uint32_t(times);
    std::memcpy(end.data() + 8, &count, 2);
    std::memcpy(end.data() + 10, &count, 2);
    std::memcpy(end.data() + 12, &directorySize, 4);
    return result + end;
}

// The directory tells what each entry inflates to, so an archive that would fill the memory is
// refused before any of it is inflated: zeros inflate to a thousand times their size.
TEST(Zip, AnArchiveThatWouldInflateOutOfAllProportionIsRefused) {
    constexpr std::size_t SMALL = 64 << 10;
    constexpr std::size_t MEGABYTE = 1 << 20;
    const std::string stored = Zip::Create({{"aa.png", std::string(MEGABYTE, '\0')}});
    const std::tuple<const char*, std::string, bool> archives[] = {
        {"a little deflated zeros", Zip::Create({{"a", std::string(SMALL, '\0')}}), false},
        {"more deflated zeros", Zip::Create({{"a", std::string(SMALL + 1, '\0')}}), true},
        {"stored zeros", stored, false},
        {"64 MB in all", ListedTimes(stored, 64), false},
        {"more in all", ListedTimes(stored, 65), true},
    };
    for (const auto& [what, archive, isRefused] : archives) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Zip::FromBytes(archive) == nullptr, isRefused);
    }
}

// Reading a directory costs time and memory for each entry, and the field keeps dozens of
// packages open: an archive with far more entries than any package of the game, or a directory far
// larger, is not read, on the disk or in memory.
TEST(Zip, AnArchiveWithADirectoryFarLargerThanTheGameShipsIsRefused) {
    const auto archive = [](std::size_t count, std::size_t nameLength) {
        std::map<std::string, std::string> entries;
        for (std::size_t at = 0; at < count; ++at) {
            std::string name = std::to_string(at);
            entries[name + std::string(nameLength - std::min(nameLength, name.size()), 'x')] = "";
        }
        return Zip::Create(entries);
    };
    constexpr std::size_t LONG_NAME = 60'000;
    const std::tuple<const char*, std::string, bool> archives[] = {
        {"as many entries as a package may have", archive(Zip::MOST_ENTRIES, 1), false},
        {"one more", archive(Zip::MOST_ENTRIES + 1, 1), true},
        {"as long a directory as a package may have",
         archive(Zip::LARGEST_DIRECTORY / (LONG_NAME + 46) - 1, LONG_NAME), false},
        {"a longer one", archive(Zip::LARGEST_DIRECTORY / (LONG_NAME + 46) + 1, LONG_NAME), true},
    };
    const std::string path = Files::CreateTemporaryFolder() + "/archive.zip";
    for (const auto& [what, bytes, isRefused] : archives) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Zip::FromBytes(bytes) == nullptr, isRefused);
        ASSERT_TRUE(Files::Write(path, bytes, Files::Sync::No));
        EXPECT_EQ(Zip::FromFile(path) == nullptr, isRefused);
    }
    Files::Remove(std::filesystem::path(path).parent_path());
}

}  // namespace
}  // namespace Ovlo
