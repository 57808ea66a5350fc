// What the views of the matrix show: count rates rounded with halves up,
// ratios with four decimals (small ones in exponent form), deviations
// rounded down to one decimal, and "---" wherever a value does not exist;
// and the widest texts a view shows, named without the text of every cell.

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

// Four decimals, then a decimal more for each decade below 0.1, then the
// exponent form: four significant digits on both sides of the switch, so
// that 0.0011 does not stand beside 8.471E-04 with two.
TEST(MatrixTexts, RatiosKeepFourSignificantDigitsOnBothSidesOfTheExponentSwitch) {
    struct Case {
        double ratio;
        const char* text;
    };
    for (const Case& c : {Case{12.345678, "12.3457"}, {0.5, "0.5000"}, {0, "0.0000"}, {0.0512, "0.05120"},
                          {0.0011, "0.001100"}, {0.001, "0.001000"}, {-0.0015, "-0.001500"},
                          {0.00084712, "8.471E-04"}, {0.000999, "9.990E-04"}, {4.56712e-05, "4.567E-05"},
                          {-3.2e-06, "-3.200E-06"}})
        EXPECT_EQ(ratio_text(c.ratio), c.text) << c.ratio;
}

// Widths of texts in two fonts whose digits are each of one width, as a
// grid's fonts are; the other characters as wide or narrow as fonts make them.
int width_in(const std::string& text, bool narrow_points) {
    int width = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') width += 7;
        else if (c == '.') width += narrow_points ? 3 : 4;
        else if (c == '-') width += narrow_points ? 4 : 5;
        else width += 8;  // "E" and the dashes of "---"
    }
    return width;
}

// The widest texts are named from the extremes of the statistics; a row of
// ratios down to 0 or below is read whole. The count rates and ratios are
// named by texts of their own cells, so none is wider than needed; the
// deviations by a whole bound.
TEST(MatrixTexts, NoCellOfAViewIsWiderThanTheWidestTextsItNames) {
    std::vector<std::unique_ptr<DataStore>> stores;
    // Count rates with a large negative, ratios of every size down to ones in exponent form.
    stores.push_back(matrix_store({"IS", "A", "B", "C"},
                                  {{100, 120, 90, 110, 100, 95, 105, 100, 98, 102},
                                   {-1234567.4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                   {0.001, 0.0004, 0.00002, 0.003, 0.0001, 0.0002, 0.0003, 0.0004, 0.0005, 0.0006},
                                   {2e6, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    // Deviations from "-1" to "2" with "-0.5" the widest among them.
    const std::vector<double> whole_extremes = {4, 3, 6, 9, 7, 3, 4, 3, 6, 5};
    stores.push_back(matrix_store({"IS", "A"}, {whole_extremes, whole_extremes}));
    // Ratios on both sides of 0 (over a standard of 100): the ones nearest 0
    // on either side, with three exponent digits, neither the first nor the
    // last of its sign; zero among positives; a row with no ratio above 0.
    stores.push_back(matrix_store({"IS", "A", "B", "C"},
                                  {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                   {5e-3, 1e-101, -2e-2, -3e-99, 7e-4, 250, -4e-3, 0.5, 3e-5, -0.1},
                                   {0, 0.004, 0, 7, 0.0003, 2e-99, 0.3, 0.09, 1, 0.02},
                                   {-20, -3, -0.05, -7e-98, -1, -2, -900, -4, -5, -6}}));
    // A row of negative ratios whose largest deviates by more than ten s.d.
    std::vector<double> mostly_low(150, -100.0);
    mostly_low[70] = -1;
    stores.push_back(matrix_store({"IS", "A"}, {std::vector<double>(150, 100.0), mostly_low}));
    for (const auto& store : stores) {
        testing::compute_statistics(*store);
        for (const MatrixView view : {MatrixView::Cps, MatrixView::CpsSD, MatrixView::Ratio, MatrixView::RatioSD}) {
            const MatrixValues values(*store, family_of(view));
            const std::vector<std::string> widest = matrix_widest_texts(view, values);
            for (const bool narrow : {false, true}) {
                int named = 0;
                for (const std::string& text : widest) named = std::max(named, width_in(text, narrow));
                int shown = width_in("---", narrow);
                for (int i = 1; i <= store->Num_Iso; ++i) {
                    for (int col = 1; col <= values.slice_count(); ++col) {
                        const std::string text = matrix_cell_text(view, values, values.slice_of(col), i);
                        EXPECT_LE(width_in(text, narrow), named) << static_cast<int>(view) << " \"" << text << "\"";
                        shown = std::max(shown, width_in(text, narrow));
                    }
                }
                if (view == MatrixView::Cps || view == MatrixView::Ratio) EXPECT_EQ(named, shown) << static_cast<int>(view);
            }
        }
    }
}

}  // namespace
}  // namespace tarvik
