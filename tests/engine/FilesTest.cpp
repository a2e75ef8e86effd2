#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Files.h"

namespace Ovlo {
namespace {

TEST(Files, AFileReadHoldsNoMoreMemoryThanItsBytes) {
    const std::string folder = Files::CreateTemporaryFolder();
    const std::string path = folder + "/bundle";
    for (const std::size_t size : {0, 1, 1 << 16, (3 << 20) + 1}) {
        const std::string bytes(size, 'b');
        ASSERT_TRUE(Files::Write(path, bytes, Files::Sync::No));
        const std::optional<std::string> read = Files::Read(path);
        ASSERT_EQ(read, bytes);
        EXPECT_LE(read->capacity(), std::max(size, std::string().capacity())) << size;
    }
    EXPECT_EQ(Files::Read(folder + "/absent"), std::nullopt);
    Files::Remove(folder);
}

}  // namespace
}  // namespace Ovlo
