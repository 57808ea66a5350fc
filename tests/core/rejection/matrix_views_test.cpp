// What the views of the matrix show: count rates rounded with halves up,
// ratios with four decimals, deviations rounded down to one decimal, and
// "---" wherever a value does not exist.

#include <gtest/gtest.h>

#include "core/rejection/matrix_texts.h"
#include "matrix_fixture.h"

namespace tarvik {
namespace {

using testing::matrix_store;

TEST(MatrixTexts, CountRatesRoundHalvesUpAndDeviationsDownToATenth) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{12.5, "13"}, {-12.5, "-12"}, {-2.6, "-3"}, {1234.49, "1234"}, {-0.4, "0"}})
        EXPECT_EQ(rounded_whole_text(c.value), c.text) << c.value;

    // One isotope whose deviations are exactly the given multiples of s = 1.
    auto store = matrix_store({"A"}, {{0, 0, 0, 0}});
    store->Sel_Mean_Cps[1] = ResultCell::number(0.0);
    store->Sel_SD_Cps[1] = ResultCell::number(1.0);
    const MatrixValues cps(*store, MatrixFamily::Cps);
    for (const Case& c : {Case{2.04, "2"}, {-0.05, "-0.1"}, {0.99, "0.9"}, {1.37, "1.3"}, {-0.72, "-0.8"}, {0, "0"}}) {
        store->Net_Counts(3, 1) = c.value;
        EXPECT_EQ(matrix_cell_text(MatrixView::CpsSD, cps, 3, 1), c.text) << c.value;
    }
}

TEST(MatrixTexts, RatiosNotFormedAndRowsWithoutASpreadShowDashes) {
    // A, B over the standard IS; IS at 0 in the second slice, B constant 0.
    auto store = matrix_store({"IS", "A", "B"}, {{100, 0, 200, 400}, {50, 7, 60, 80}, {0, 0, 0, 0}});
    store->Blank_Mean[3].reset();  // B has no blank value
    testing::compute_statistics(*store);
    const MatrixValues ratio(*store, MatrixFamily::Ratio);
    EXPECT_EQ(matrix_cell_text(MatrixView::Ratio, ratio, 3, 2), "0.5000");
    EXPECT_EQ(matrix_cell_text(MatrixView::Ratio, ratio, 4, 2), "---");  // the standard at 0: no ratio
    EXPECT_EQ(matrix_cell_text(MatrixView::RatioSD, ratio, 4, 2), "---");
    EXPECT_EQ(matrix_cell_text(MatrixView::Ratio, ratio, 5, 3), "---");
    EXPECT_EQ(matrix_cell_text(MatrixView::RatioSD, ratio, 5, 3), "---");
    EXPECT_EQ(matrix_name_text(MatrixView::Cps, *store, 2), "A   /  49");
    EXPECT_EQ(matrix_name_text(MatrixView::Cps, *store, 3), "B   /  ---");
    EXPECT_EQ(matrix_name_text(MatrixView::Ratio, *store, 3), "B");
    // Values outside the selection do not exist.
    EXPECT_FALSE(MatrixValues(*store, MatrixFamily::Cps).value(2, 2));
    EXPECT_FALSE(ratio.value(7, 2));
}

TEST(MatrixTexts, AReferenceFileRunShowsNoRatiosOfAnEarlierSampleRun) {
    auto store = matrix_store({"IS", "A"}, {{100, 200, 300, 400}, {10, 30, 20, 40}});
    testing::compute_statistics(*store);
    ASSERT_TRUE(store->Sel_SD_IIS[2].has_value());
    store->Process_Data_File = 0;
    store->Create_BLK_File = 1;
    testing::compute_statistics(*store);
    const MatrixValues ratio(*store, MatrixFamily::Ratio);
    EXPECT_EQ(store->Sel_SD_IIS[2], ResultCell::no_column());
    EXPECT_EQ(store->Sel_Max_IIS[2], 0);
    EXPECT_EQ(store->Sel_Ratio_Count[2], 0);
    EXPECT_EQ(matrix_cell_text(MatrixView::Ratio, ratio, 3, 2), "---");
    // The name shows the mean in a reference-file run.
    store->Blank_Mean[2].reset();
    testing::compute_statistics(*store);
    EXPECT_EQ(matrix_name_text(MatrixView::Cps, *store, 2), "A   /  25");
}

}  // namespace
}  // namespace tarvik
