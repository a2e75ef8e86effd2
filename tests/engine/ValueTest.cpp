#include <gtest/gtest.h>

#include <functional>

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

// A value costs some hundred bytes, so a few kilobytes of zeros, or a record too long to be real,
// would fill the memory before it is found out.
TEST(Value, ARecordOfMoreValuesOrBytesThanAnyRealOneIsRefused) {
    const Value::Array zeros(Value::MOST_VALUES - 1, Value(0));
    const std::string text(Value::LARGEST_DOCUMENT, 'a');
    struct Case {
        const char* what;
        std::function<std::optional<Value>(const Value&)> read;
        // The list is a value too, and a text takes bytes for its length or its quotes.
        Value largest;
        Value tooLarge;
    };
    const auto cbor = [](const Value& value) { return Value::FromCbor(value.ToCbor()); };
    const auto json = [](const Value& value) { return Value::FromJson(value.ToJson()); };
    Value::Array oneMore = zeros;
    oneMore.emplace_back(0);
    const Case cases[] = {
        {"values, binary", cbor, zeros, oneMore},
        {"values, text", json, zeros, oneMore},
        {"bytes, binary", cbor, text.substr(5), text.substr(4)},
        {"bytes, text", json, text.substr(2), text.substr(1)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.read(each.largest), each.largest);
        EXPECT_FALSE(each.read(each.tooLarge));
    }
}

}  // namespace
}  // namespace Ovlo
