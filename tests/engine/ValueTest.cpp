#include <gtest/gtest.h>

#include "engine/data/Value.h"

namespace Ovlo {
namespace {

// Documents stay in memory for as long as what was made from them: each container takes the room
// of its entries and no more, and a count that a record claims makes no room before its entries
// are read.
TEST(Value, ARecordTakesTheRoomOfItsEntriesAndItsCountsAreNotTakenOnTrust) {
    Value record;
    Value::Array many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(i);
    }
    record.Set("many", many);
    record.Set("few", Value::Map{{"a", 1}, {"b", 2}, {"c", 3}});
    // Copying a value would make its room exact, so the values read are looked at where they are.
    const auto takesItsRoom = [&](const std::optional<Value>& read) {
        ASSERT_EQ(read, record);
        EXPECT_EQ(read->Entries().capacity(), 2u);
        EXPECT_EQ(read->Find("many")->Items().capacity(), 40u);
        EXPECT_EQ(read->Find("few")->Entries().capacity(), 3u);
    };
    takesItsRoom(Value::FromCbor(record.ToCbor()));
    takesItsRoom(Value::FromJson(record.ToJson()));

    // An array, then a map, each claiming 2^60 entries, with one entry's worth of bytes behind.
    for (const std::string header : {"\x9b", "\xbb"}) {
        const std::string claim = header + std::string("\x10\0\0\0\0\0\0\0", 8) + "\x01\x01";
        EXPECT_NO_THROW(EXPECT_FALSE(Value::FromCbor(claim)));
    }
}

}  // namespace
}  // namespace Ovlo
