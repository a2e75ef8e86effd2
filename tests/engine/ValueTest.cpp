#include <gtest/gtest.h>

#include "engine/data/Value.h"

namespace Ovlo {
namespace {

// A binary record tells how many entries follow, and the reader makes room for them at once; a
// count that the record cannot hold must not make it take the memory for them.
TEST(Value, ABinaryRecordIsReadWholeAndItsCountsAreNotTakenOnTrust) {
    Value record;
    record.Set("name", "chair");
    record.Set("legs", Value::Array{1, 2, 3, 4});
    record.Set("empty", Value::Map{});
    EXPECT_EQ(Value::FromCbor(record.ToCbor()), record);

    // An array, then a map, each claiming 2^60 entries, with one entry's worth of bytes behind.
    for (const std::string header : {"\x9b", "\xbb"}) {
        const std::string claim = header + std::string("\x10\0\0\0\0\0\0\0", 8) + "\x01\x01";
        EXPECT_NO_THROW(EXPECT_FALSE(Value::FromCbor(claim)));
    }
}

}  // namespace
}  // namespace Ovlo
