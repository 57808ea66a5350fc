/*
 * Tests the outlier option group, where one of several show flags is chosen and written back. Also
 * tests the ratio-blank code, which maps to two box states and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/settings/trace_option_groups.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

TEST(OutlierOptions, TheLaterOfSeveralShowsAndApplyKeepsOnlyTheSelected) {
    auto store = std::make_unique<DataStore>();
    store->setShowMinMax = Value(1);
    store->setRejMinMax = Value(0);
    store->setShowGrubbs = Value(1);
    // MinMax and Grubbs are both shown; the later, option 2, wins.
    EXPECT_EQ(shown_outlier_option(*store), 2);
    // Taking option 2 keeps only Grubbs shown and writes 0 to the other flags, setRejSD included.
    take_outlier_option(*store, 2);
    EXPECT_EQ(store->setShowMinMax, Value(0));
    EXPECT_EQ(store->setShowGrubbs, Value(1));
    EXPECT_EQ(store->setRejSD, Value(0));

    auto none = std::make_unique<DataStore>();
    EXPECT_FALSE(shown_outlier_option(*none));
    // With no option chosen nothing is written, so setRejSD stays empty.
    take_outlier_option(*none, std::nullopt);
    EXPECT_TRUE(none->setRejSD.is_empty());
}

TEST(RatioBlank, EachCodeShowsItsBoxesAndComesBack) {
    struct Case {
        int code, first, second;
    };
    // Code 1 clears the first box, 2 the second and 3 both; 0 leaves both set.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.code);
        const BlankBoxes boxes = shown_ratio_blank(Value(c.code));
        EXPECT_EQ(boxes.first, c.first);
        EXPECT_EQ(boxes.second, c.second);
        EXPECT_EQ(taken_ratio_blank(boxes), Value(c.code));
    }
    // An empty code shows as code 0.
    EXPECT_EQ(taken_ratio_blank(shown_ratio_blank(Value())), Value(0));
}

}  // namespace
}  // namespace tarvik
