/*
 * Runs one table of operand pairs through the saturating sum, difference and product, then narrows
 * two 64-bit values, expecting results outside the int range to stop at its nearer end.
 */
#include "foundation/Saturated.h"

#include <gtest/gtest.h>

namespace Ovlo {
namespace {

TEST(SaturatedTest, AnyTwoNumbersGiveTheNearestInt) {
    struct Case {
        int a, b, sum, difference, product;
    };
    // Each operation overflows on its own: 1 - INT_MIN is 2147483649 and stops at INT_MAX, while
    // INT_MAX + INT_MIN is exactly -1 and must come through unclamped.
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {1, INT_MIN, INT_MIN + 1, INT_MAX, INT_MIN},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, 0, INT_MAX},
        {INT_MAX, INT_MIN, -1, INT_MAX, INT_MIN},
        {-1, INT_MAX, INT_MAX - 1, INT_MIN, -INT_MAX},
        {0, INT_MIN, INT_MIN, INT_MAX, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(SaturatedSum(each.a, each.b), each.sum) << each.a << " " << each.b;
        EXPECT_EQ(SaturatedDifference(each.a, each.b), each.difference) << each.a << " " << each.b;
        EXPECT_EQ(SaturatedProduct(each.a, each.b), each.product) << each.a << " " << each.b;
    }
    EXPECT_EQ(Saturated(std::int64_t(INT_MAX) * 4), INT_MAX);
    EXPECT_EQ(Saturated(INT64_MIN), INT_MIN);
}

}  // namespace
}  // namespace Ovlo
