#include "engine/bundles/Zip.h"

#include <gmock/gmock.h>

namespace Ovlo {
namespace {

// Run under the leak checker, this also shows that the refused entry's bytes were let go.
TEST(Zip, AnEntryThatTheArchiveRefusesIsLeftOutAndTheRestIsWritten) {
    const std::string sameNameInTheArchive("a\0b", 3);
    const std::string bytes =
        Zip::Create({{"a", "first"}, {sameNameInTheArchive, "second"}, {"c", "third"}});

    const auto zip = Zip::FromBytes(bytes);
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->Read("a"), "first");
    EXPECT_EQ(zip->Read("c"), "third");
}

}  // namespace
}  // namespace Ovlo
