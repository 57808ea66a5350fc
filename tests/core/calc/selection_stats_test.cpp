#include "core/calc/selection_stats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_measurement;
using testing::set_selection;

const std::string kFailure =
    "Error occurred while calculating the average concentrations. Probably there are too much extreme numbers in "
    "the selected blank, or the data set does not contain all internal standards.";

// Columns IS, A, Const, NoBlank over six slices; IS is the standard of every column.
std::unique_ptr<DataStore> processing_store() {
    auto store = new_store();
    set_measurement(*store, {"IS", "A", "Const", "NoBlank"},
                    {{100, 10, 5, 1},
                     {110, 31, 5, 1},
                     {10, 50, 5, 1},  // the internal standard at its blank
                     {210, 82, 5, 1},
                     {5, 90, 5, 1},  // below its blank
                     {210, 80, 5, 1}});
    store->Process_Data_File = 1;
    store->Blank_Mean[1] = 10.0;
    store->Blank_Mean[2] = 1.0;
    store->Blank_Mean[3] = 5.0;
    for (int i = 1; i <= 4; ++i) store->Iso_IS[i] = 1;
    set_selection(*store, 2, 6);
    return store;
}

TEST(CalcAverConc, RatiosAreFormedOnlyWhereTheStandardHasSignal) {
    auto store = processing_store();
    // Left from an earlier selection: must not enter this one.
    store->Sel_Ratio_IIS(3, 2) = ResultCell::number(1000.0);
    store->Sel_Ratio_IIS(5, 2) = ResultCell::number(-1000.0);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
    EXPECT_TRUE(ui.messages().empty());

    EXPECT_EQ(store->Sel_Ratio_IIS(3, 2), ResultCell::no_value());
    EXPECT_EQ(store->Sel_Ratio_IIS(5, 2), ResultCell::no_value());
    EXPECT_DOUBLE_EQ(store->Sel_Ratio_IIS(2, 2).value(), 0.3);
    EXPECT_DOUBLE_EQ(store->Sel_Ratio_IIS(4, 2).value(), 0.405);
    EXPECT_DOUBLE_EQ(store->Sel_Ratio_IIS(6, 2).value(), 0.395);
    // Mean and deviation over the three ratios formed.
    const double mean = (0.3 + 0.405 + 0.395) / 3.0;
    EXPECT_DOUBLE_EQ(store->Sel_Mean_IIS[2].value(), mean);
    const double ss = (0.3 - mean) * (0.3 - mean) + (0.405 - mean) * (0.405 - mean) + (0.395 - mean) * (0.395 - mean);
    EXPECT_DOUBLE_EQ(store->Sel_SD_IIS[2].value(), std::sqrt(ss / 2.0));
    EXPECT_EQ(store->Sel_Min_IIS[2], 2);
    EXPECT_EQ(store->Sel_Max_IIS[2], 4);
    EXPECT_EQ(store->Sel_Ratio_Count[2], 3);

    // The standard's own column: ratio 1, deviation stored as 0.0001.
    EXPECT_EQ(store->Sel_Mean_IIS[1], ResultCell::number(1.0));
    EXPECT_EQ(store->Sel_SD_IIS[1], ResultCell::number(0.0001));
}

TEST(CalcAverConc, SignalStatisticsOfTheSelection) {
    auto store = processing_store();
    store->Net_Counts(2, 4) = 3.0;  // a column without blank keeps its values
    store->Sel_Min_Cps[4] = 9;
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
    EXPECT_DOUBLE_EQ(store->Net_Counts(1, 2), 9.0);  // every slice is corrected, not only the selected
    EXPECT_DOUBLE_EQ(store->Sel_Mean_Cps[2].value(), (30 + 49 + 81 + 89 + 79) / 5.0);
    EXPECT_EQ(store->Sel_Min_Cps[2], 2);
    EXPECT_EQ(store->Sel_Max_Cps[2], 5);
    // A constant column: deviation 0.0001, both extremes on the first slice.
    EXPECT_EQ(store->Sel_SD_Cps[3], ResultCell::number(0.0001));
    EXPECT_EQ(store->Sel_Min_Cps[3], 2);
    EXPECT_EQ(store->Sel_Max_Cps[3], 2);
    // No blank value: "---", no extremes, no ratios.
    EXPECT_EQ(store->Sel_SD_Cps[4], ResultCell::no_column());
    EXPECT_DOUBLE_EQ(store->Net_Counts(2, 4), 3.0);
    EXPECT_EQ(store->Sel_Min_Cps[4], 0);
    EXPECT_EQ(store->Sel_Mean_IIS[4], ResultCell::no_column());
    EXPECT_EQ(store->Sel_SD_IIS[4], ResultCell::no_column());
}

TEST(CalcAverConc, ColumnWithoutInternalStandardHasNoRatios) {
    auto store = processing_store();
    store->Iso_IS[2] = 0;
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
    EXPECT_EQ(store->Sel_Mean_IIS[2], ResultCell::no_column());
    EXPECT_EQ(store->Sel_Ratio_IIS(2, 2), ResultCell::no_value());
    EXPECT_EQ(store->Sel_Max_IIS[2], 0);
}

// The largest ratio is one above 0: with none, no slice (0), so that the
// Min/Max test of Step 3 leaves the row alone. The smallest is still found.
TEST(CalcAverConc, NoRatioAbove0HasNoLargestSlice) {
    struct Case {
        const char* what;
        double (*counts)(int t);  // of A, whose blank is 1
        int smallest;
    };
    const Case cases[] = {
        {"below its blank", [](int t) { return -20.0 * t; }, 6},
        {"at its blank", [](int) { return 1.0; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = processing_store();
        for (int t = 1; t <= 6; ++t) store->Counts(t, 2) = c.counts(t);
        store->Sel_Max_IIS[2] = 4;  // from an earlier selection
        ScriptedUi ui;
        ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
        EXPECT_EQ(store->Sel_Max_IIS[2], 0);
        EXPECT_EQ(store->Sel_Min_IIS[2], c.smallest);
        EXPECT_EQ(store->Sel_Max_IIS[1], 2);  // the standard's own ratios are 1
    }
}

TEST(CalcAverConc, ReferenceFileRoadsCorrectByTheirOwnRule) {
    auto store = processing_store();
    store->Process_Data_File = 0;
    store->Create_BLK_File = 1;
    // Ratios of an earlier sample run.
    store->Sel_Mean_IIS[2] = store->Sel_SD_IIS[2] = ResultCell::number(0.7);
    store->Sel_Max_IIS[2] = 4;
    store->Sel_Ratio_Count[2] = 5;
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(store->Net_Counts(3, i), store->Counts(3, i));
    // A reference file forms no ratios: none stand as this selection's.
    EXPECT_EQ(store->Sel_Mean_IIS[2], ResultCell::no_column());
    EXPECT_EQ(store->Sel_SD_IIS[2], ResultCell::no_column());
    EXPECT_EQ(store->Sel_Max_IIS[2], 0);
    EXPECT_EQ(store->Sel_Ratio_Count[2], 0);

    store->Create_BLK_File = 0;
    store->Create_STM_File = 1;
    ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
    EXPECT_DOUBLE_EQ(store->Net_Counts(3, 1), 0.0);
    EXPECT_DOUBLE_EQ(store->Net_Counts(3, 4), 1.0);  // no blank value counts as 0
    EXPECT_EQ(store->Sel_SD_Cps[4], ResultCell::no_column());
    EXPECT_EQ(store->Sel_Min_Cps[4], 2);
}

TEST(CalcAverConc, SelectionOfOneSliceOrUnsetFailsAndChangesNothing) {
    for (const bool unset : {false, true}) {
        auto store = processing_store();
        if (unset)
            store->Sel_Start.reset();
        else
            set_selection(*store, 4, 4);
        store->Net_Counts(4, 2) = 7.0;
        store->Sel_Mean_Cps[2] = ResultCell::number(7.0);
        ScriptedUi ui;
        EXPECT_FALSE(Calc_Aver_Conc(*store, ui));
        ASSERT_EQ(ui.message_texts(), std::vector<std::string>{kFailure});
        EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
        EXPECT_EQ(store->Net_Counts(4, 2), 7.0);
        EXPECT_EQ(store->Sel_Mean_Cps[2], ResultCell::number(7.0));
    }
}

}  // namespace
}  // namespace tarvik
