#include "engine/bundles/Zip.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Ovlo
