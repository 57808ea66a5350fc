#include "core/plots/axis_levels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/number_text.h"
#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_blank;
using testing::set_measurement;
using testing::set_selection;

// A processed data file of 7 slices: column 1 the internal standard of
// every column, column 2 a signal, column 3 another.
std::unique_ptr<DataStore> result_store() {
    auto store = new_store();
    set_measurement(
        *store, {"Ca43", "Sr88", "Ba137"},
        {{1000, 10, 1}, {1000, 20, 2}, {1000, 30, 3}, {1000, 40, 4}, {1000, 50, 5}, {1000, 60, 6}, {1000, 70, 7}});
    store->Process_Data_File = 1;
    store->Blank_From_Data = 1;
    for (int i = 1; i <= 50; ++i) store->Iso_Show[i] = true;
    for (int i = 1; i <= 3; ++i) store->Iso_IS[i] = 1;
    store->setRatio_ppmIS = 0;
    return store;
}

TEST(SignalAxis, TheLargestShownCountRoundedOnEitherAxis) {
    auto store = new_store();
    set_measurement(*store, {"A", "B"}, {{5, 100}, {12000, 300}, {7, 200}});
    store->Iso_Show[1] = store->Iso_Show[2] = true;
    store->Lin_Scale = true;
    store->Rescale_Pict1 = true;
    AxisScale scale = scale_signal_axis(*store);
    EXPECT_EQ(scale.unrounded, 12000);
    EXPECT_DOUBLE_EQ(scale.top, 15000);
    EXPECT_EQ(scale.mantissa, 1.5);
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, 15000);
    EXPECT_EQ(store->Grid_Step1, 1.5);
    EXPECT_DOUBLE_EQ(store->YMax_Full1, 15000);
    EXPECT_FALSE(store->Rescale_Pict1);

    // Logarithmic: the curves map with ln of the rounded top; the full scale stays.
    store->Lin_Scale = false;
    store->Iso_Show[1] = false;
    scale = scale_signal_axis(*store);
    EXPECT_DOUBLE_EQ(scale.top, 400);
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, std::log(400.0));
    EXPECT_DOUBLE_EQ(store->YMax_Full1, 15000);
}

TEST(SignalAxis, ARequestedTopServesOneRedraw) {
    auto store = new_store();
    set_measurement(*store, {"A"}, {{12000}});
    store->Iso_Show[1] = true;
    store->Lin_Scale = true;
    store->YMax_Inp1 = 3500.0;
    AxisScale scale = scale_signal_axis(*store);
    EXPECT_DOUBLE_EQ(scale.top, 4000);
    EXPECT_EQ(scale.mantissa, 4);
    EXPECT_FALSE(store->YMax_Inp1.has_value());
    EXPECT_DOUBLE_EQ(scale_signal_axis(*store).top, 15000);

    // A request that is not above 0 is ignored and left in place.
    store->YMax_Inp1 = -3.0;
    EXPECT_DOUBLE_EQ(scale_signal_axis(*store).top, 15000);
    EXPECT_EQ(store->YMax_Inp1, -3.0);
}

TEST(SignalAxis, TopsThatCannotServeTheAxisAsRoundedStillGiveADrawableScale) {
    auto store = new_store();
    set_measurement(*store, {"A"}, {{0}, {0}});
    store->Lin_Scale = true;
    // Nothing shown: the smallest top.
    AxisScale scale = scale_signal_axis(*store);
    EXPECT_DOUBLE_EQ(scale.top, 1e-11);
    EXPECT_EQ(scale.mantissa, 1);

    // A logarithmic top of 1 cps or less: mapped with a top of 10, no decade.
    store->Iso_Show[1] = true;
    store->Counts(1, 1) = 0.85;
    store->Lin_Scale = false;
    scale = scale_signal_axis(*store);
    EXPECT_DOUBLE_EQ(scale.top, 1.0);
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, std::log(10.0));
    EXPECT_EQ(decade_count(scale.top), 0);

    // 10^10 cps or more: the unrounded top, without grid steps.
    store->Counts(2, 1) = 2.5e10;
    scale = scale_signal_axis(*store);
    EXPECT_EQ(scale.top, 2.5e10);
    EXPECT_EQ(scale.mantissa, 0);
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, std::log(2.5e10));
    store->Lin_Scale = true;
    EXPECT_EQ(scale_signal_axis(*store).top, 2.5e10);
    EXPECT_EQ(store->YMax_Pict1, 2.5e10);
}

TEST(SignalAxis, OnlyTheFirstFiftyColumnsCount) {
    auto store = new_store();
    std::vector<std::string> names(60, "X");
    std::vector<double> row(60, 1.0);
    row[55] = 1e6;
    set_measurement(*store, names, {row});
    for (int i = 1; i <= 50; ++i) store->Iso_Show[i] = true;
    EXPECT_EQ(largest_shown_count(*store), 1.0);
}

TEST(ResultAxis, LevelTimesOneAndAHalfRoundedWithItsLabels) {
    struct Case {
        double level, top, mantissa;
        const char *top_label, *half_label;  // nullptr: hidden
    };
    const Case cases[] = {
        {0.05, 0.08, 8, "0.080", "0.040"}, {0.3, 0.5, 5, "0.5", nullptr},
        {0.8, 1.5, 1.5, "1.5", nullptr},   {2, 4, 4, "4", "2"},
        {40, 80, 8, "80", "40"},           {0, 0.00012, 1.2, "0.0001", nullptr},
    };
    for (const Case& c : cases) {
        auto store = result_store();
        store->Counts(4, 2) = c.level * 1000;  // the middle slice of 7
        store->Iso_Show[1] = store->Iso_Show[3] = false;
        const AxisScale scale = scale_result_axis(*store);
        EXPECT_DOUBLE_EQ(scale.top, c.top) << c.level;
        EXPECT_EQ(scale.mantissa, c.mantissa) << c.level;
        EXPECT_DOUBLE_EQ(store->YMax_Pict2, c.top);
        const char* format = result_label_format(scale.top, ResultPlotMode::StandardRatios);
        EXPECT_EQ(format_number(scale.top, format), c.top_label) << c.level;
        EXPECT_EQ(labels_half_top(scale.mantissa), c.half_label != nullptr) << c.level;
        if (c.half_label) {
            EXPECT_EQ(format_number(scale.top / 2, format), c.half_label) << c.level;
        }
    }
    EXPECT_EQ(format_number(0.3, result_label_format(0.3, ResultPlotMode::Concentrations)), "0");
}

TEST(ResultAxis, WithoutASignalIntervalTheMiddleSliceGivesTheLevel) {
    auto store = result_store();
    store->Iso_Show[1] = false;  // the standard's own ratio of 1 would win
    // Slice 4 of 7: Sr88 40 / 1000.
    EXPECT_DOUBLE_EQ(result_axis_level(*store), 0.04);
    // A requested top is taken as it is, without the headroom.
    store->YMax_Inp2 = 0.35;
    EXPECT_DOUBLE_EQ(scale_result_axis(*store).top, 0.4);
    EXPECT_FALSE(store->YMax_Inp2.has_value());

    // Mode 2: the pairs whose two members are set, shown or not.
    store->setRatio_ppmIS = 2;
    store->Ratio_Pos[0] = 2;
    store->Ratio_Pos[1] = 3;
    store->Ratio_Pos[2] = 3;  // pair 2 lacks its second member
    store->setRatioShow[1] = 0;
    EXPECT_DOUBLE_EQ(result_axis_level(*store), 10.0);
}

TEST(ResultAxis, TheStandInOfAMissingStandardSignalGivesNoLevel) {
    auto store = result_store();
    store->Iso_Show[1] = false;
    store->Counts(4, 1) = kNoStandardSignal;
    // Sr88 / 1E-07 would be 4E+08, and 70 Ba137 a top that cannot be rounded.
    EXPECT_EQ(result_axis_level(*store), 0.0);
    EXPECT_DOUBLE_EQ(scale_result_axis(*store).top, 0.00012);
}

TEST(ResultAxis, WithASignalIntervalTheMeanOfTheBlankCorrectedRatios) {
    auto store = result_store();
    store->Iso_Show[1] = false;
    set_selection(*store, 2, 5);
    for (int s = 1; s <= 7; ++s) {
        store->Net_Counts(s, 1) = 500;
        store->Net_Counts(s, 2) = 100.0 * s;
        store->Net_Counts(s, 3) = 1e6;  // not blank-corrected: Ba137 has no blank value
    }
    store->Net_Counts(3, 1) = 0;  // no standard signal: the slice adds nothing, the divisor stays
    store->Blank_Mean[1] = 1.0;
    store->Blank_Mean[2] = 1.0;

    // The blank interval of the data not yet marked: no level.
    EXPECT_EQ(result_axis_level(*store), 0.0);
    set_blank(*store, 1, 1);
    EXPECT_DOUBLE_EQ(result_axis_level(*store), (0.4 + 0.8 + 1.0) / 4);
    // From a blank file the interval alone will do.
    store->Blank_Start.reset();
    store->Blank_From_Data = 0;
    EXPECT_DOUBLE_EQ(result_axis_level(*store), (0.4 + 0.8 + 1.0) / 4);

    // Mode 2: the largest raw ratio of a shown pair where all four signals are above 0.
    store->setRatio_ppmIS = 2;
    store->Ratio_Pos[0] = 2;
    store->Ratio_Pos[1] = 1;
    store->setRatioShow[1] = 1;
    EXPECT_DOUBLE_EQ(result_axis_level(*store), 50.0 / 1000);  // slice 3 has no blank-corrected standard
    store->setRatioShow[1] = 0;
    EXPECT_EQ(result_axis_level(*store), 0.0);
}

TEST(ResultAxis, ConcentrationsWhereTheReferenceValuesAllowIt) {
    auto store = result_store();
    store->setRatio_ppmIS = 1;
    store->Iso_Show[1] = store->Iso_Show[3] = false;
    store->Iso_Stc_Conc[2] = 500.0;
    store->Iso_Stm_Val[2] = 1000.0;
    store->Iso_IS_Conc[2] = 80000.0;
    store->Iso_Stm_Val[1] = 20000.0;
    store->Iso_Stc_Conc[1] = 400000.0;
    // 0.04 x 500 / 1000 x 80000 x 20000 / 400000
    EXPECT_DOUBLE_EQ(result_axis_level(*store), 0.04 * 0.5 * 4000);
    // Without the standard's certified value the isotope stays a ratio.
    store->Iso_Stc_Conc[1].reset();
    EXPECT_DOUBLE_EQ(result_axis_level(*store), 0.04);
}

TEST(LogarithmicAxis, MarksEveryDecadeUpToItsRoundedTop) {
    const std::pair<double, int> cases[] = {{15000, 4}, {10, 1},  {99, 1},  {8, 0},
                                            {0.5, 0},   {1e6, 6}, {3e7, 7}, {8e9, 9}};
    for (const auto& [top, decades] : cases) EXPECT_EQ(decade_count(top), decades) << top;
}

}  // namespace
}  // namespace tarvik
