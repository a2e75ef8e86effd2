#include <gtest/gtest.h>

#include <limits>

#include "engine/data/Record.h"

namespace Ovlo {
namespace {

/// The numbers of a template's component or of a master table's row, each with a value of its own.
struct Measures {
    enum class Side { Left, Right };

    int count = 7;
    Side side = Side::Right;
    float width = 7;
    double weight = 7;
    Vec2 at{7, 7};
    Insets margin{7, 7, 7, 7};

    OVLO_DESCRIBE(Measures, (), count, side, width, weight, at, margin)
};

struct Refusals : ValueReader {
    void Mismatch(const Value& data, std::string_view) override {
        refused.push_back(data.ToJson());
    }

    std::vector<std::string> refused;
};

void ExpectUntouched(const Measures& read) {
    const Measures fresh;
    EXPECT_EQ(read.count, fresh.count);
    EXPECT_EQ(read.side, fresh.side);
    EXPECT_EQ(read.width, fresh.width);
    EXPECT_EQ(read.weight, fresh.weight);
    EXPECT_EQ(read.at, fresh.at);
    EXPECT_EQ(read.margin.bottom, fresh.margin.bottom);
}

// NaN and the infinities measure nothing: such a number, and one that its field cannot hold, is
// damage, and would otherwise pass for 0 or spread into every sum that it meets.
TEST(Record, ANumberThatMeasuresNothingIsRefusedAndLeavesItsField) {
    const double NOTHING = std::numeric_limits<double>::quiet_NaN();
    const double ENDLESS = std::numeric_limits<double>::infinity();
    const std::pair<const char*, Value> odd[] = {
        {"count", NOTHING},
        {"count", -ENDLESS},
        {"count", 1e300},
        {"side", NOTHING},
        {"width", NOTHING},
        {"width", ENDLESS},
        {"width", 1e39},
        {"weight", NOTHING},
        {"weight", -ENDLESS},
        {"at", NOTHING},
        {"at", Value::Array{1, ENDLESS}},
        {"at", Value::Map{{"x", 1}, {"y", NOTHING}}},
        {"margin", ENDLESS},
        {"margin", Value::Array{0, 0, 0, NOTHING}},
    };
    for (const auto& [field, value] : odd) {
        SCOPED_TRACE(field + (" " + value.ToJson()));
        Measures read;
        Refusals reader;
        ReadValue(Value::Map{{field, value}}, read, reader);
        EXPECT_EQ(reader.refused.size(), 1u);
        ExpectUntouched(read);
    }

    Measures read;
    Refusals reader;
    ReadValue(
        Value::Map{{"count", 2.0}, {"width", 1e38}, {"weight", 1e300}, {"at", Value::Array{1, 2}}},
        read, reader);
    EXPECT_TRUE(reader.refused.empty());
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.width, 1e38f);
    EXPECT_EQ(read.weight, 1e300);
    EXPECT_EQ(read.at, Vec2(1, 2));
}

}  // namespace
}  // namespace Ovlo
