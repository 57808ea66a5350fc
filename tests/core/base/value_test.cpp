#include "core/base/value.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(Value, EmptyCountsAsZeroAndTheEmptyText) {
    const Value empty;
    EXPECT_TRUE(empty.is_empty());
    EXPECT_EQ(empty.num(), 0.0);
    EXPECT_EQ(empty.text(), "");
    EXPECT_NE(empty, Value(0));
    EXPECT_NE(Value(""), Value());
}

TEST(Value, ConvertsBetweenKindsLikeTheFilesDo) {
    EXPECT_EQ(Value("1").num(), 1.0);
    EXPECT_EQ(Value(" 20 ms").num(), 20.0);
    EXPECT_EQ(Value(0.02).text(), "0.02");
    EXPECT_EQ(Value(2.5).whole(), 2);
    EXPECT_EQ(Value("3.5").whole(), 4);
    // Beyond the whole numbers a setting counts as not set, as an empty one.
    EXPECT_EQ(Value(1e300).whole(), 0);
    EXPECT_EQ(Value("7e77").whole(), 0);
    EXPECT_EQ(Value(-9.3e18).whole(), 0);
    EXPECT_NE(Value("1"), Value(1));
}

}  // namespace
}  // namespace tarvik
