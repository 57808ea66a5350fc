#include "core/calc/concentrations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::accept_all;
using testing::new_store;
using testing::set_selection;

// Column 1 is the internal standard (500 ppm ± 10 in the sample), column 2
// the analyte A. On the reference standard the internal standard element has
// 1000 ± 20 ppm and gives 100000 cps, A has 40 ± 2 ppm and gives 20000 cps,
// so a ratio A / IS of 0.05 in the sample is (40 / 20000) x (500 x 100000) /
// 1000 x 0.05 = 5 ppm. Net signals are given per slice as {IS, A}.
std::unique_ptr<DataStore> worked_example(const std::vector<std::array<double, 2>>& net) {
    auto store = new_store();
    store->Num_Iso = 2;
    store->Num_Slices = static_cast<int>(net.size());
    store->Iso_Name[1] = "IS";
    store->Iso_Name[2] = "A";
    for (int t = 1; t <= store->Num_Slices; ++t)
        for (int i = 1; i <= 2; ++i) {
            store->Net_Counts(t, i) = net[t - 1][i - 1];
            store->Counts(t, i) = net[t - 1][i - 1] + 10.0;
        }
    store->Process_Data_File = 1;
    store->IS_Index1 = 1;
    store->IS_Err1 = 10.0;
    for (int i = 1; i <= 2; ++i) {
        store->Iso_IS[i] = 1;
        store->Iso_IS_Conc[i] = 500.0;
        store->Iso_IS_Err[i] = 10.0;
        store->Blank_Mean[i] = 10.0;
        store->Blank_SD[i] = 2.0;
        store->Dwell[i] = 0.01;
    }
    store->Iso_Stc_Conc[1] = 1000.0, store->Iso_Stc_Err[1] = 20.0, store->Iso_Stm_Val[1] = 100000.0;
    store->Iso_Stc_Conc[2] = 40.0, store->Iso_Stc_Err[2] = 2.0, store->Iso_Stm_Val[2] = 20000.0;
    set_selection(*store, 1, store->Num_Slices);
    accept_all(*store);
    return store;
}

TEST(CalcConcentrations, WorkedExampleAndTheInternalStandardsOwnColumn) {
    auto store = worked_example({{40000, 2000}, {38000, 1900}, {42000, 2100}, {40000, 2000}});
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Concentrations(*store, ui));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Num_Iso_Calc, 2);

    EXPECT_DOUBLE_EQ(store->Conc_Mean[2].value(), 5.0);
    EXPECT_DOUBLE_EQ(store->Conc_Median[2].value(), 2000.0 / 40000.0 * 100.0);
    for (int t = 1; t <= 4; ++t) EXPECT_DOUBLE_EQ(store->Conc_Slice(t, 2).value(), 5.0);
    // Seven squared relative errors of slice 1: 1/(2000 x 0.01), 1/(40000 x 0.01),
    // 1/(20000 x 0.01), 1/(100000 x 0.01), (2/40)^2, (20/1000)^2, (10/500)^2.
    EXPECT_DOUBLE_EQ(store->Conc_Slice_Err(1, 2).value(),
                     5.0 * std::sqrt(0.05 + 0.0025 + 0.005 + 0.001 + 0.0025 + 0.0004 + 0.0004));
    EXPECT_EQ(store->Conc_LoD[2], "0.032");  // 40 x (10 + 3 x 2) / (20000 - 10)

    // The internal standard's column gives its own concentration everywhere.
    for (int t = 1; t <= 4; ++t) EXPECT_DOUBLE_EQ(store->Conc_Slice(t, 1).value(), 500.0);
    EXPECT_DOUBLE_EQ(store->Conc_Mean[1].value(), 500.0);
    EXPECT_DOUBLE_EQ(store->Conc_Median[1].value(), 500.0);
    EXPECT_EQ(store->Conc_SD[1], ResultCell::number(10.0));  // its given error
    EXPECT_EQ(store->Conc_SE[1], ResultCell::number(0.0));
    EXPECT_EQ(store->Conc_Rel_Err[1], ResultCell::number(0.0));
    EXPECT_EQ(store->Conc_R2_IS[1], ResultCell::number(1.0));
    EXPECT_DOUBLE_EQ(store->Acc_Mean_Cps[2].value(), 2000.0);
    EXPECT_DOUBLE_EQ(store->Acc_Mean_Raw[2].value(), 2010.0);
}

TEST(CalcConcentrations, MeansAndSpreadUseTheValuesActuallyFormed) {
    auto store = worked_example({{40000, 2000},    // 5 ppm
                                 {30000, 1800},    // 6 ppm
                                 {-5, 100},        // no internal-standard signal: XX
                                 {50000, 2000},    // 4 ppm
                                 {40000, -400},    // -1 ppm: in the mean, not in the spread
                                 {40000, 2000}});  // rejected in Step 3
    store->Rej_Matrix(6, 2) = 1;
    store->Acc_Count[2] = 5;
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Concentrations(*store, ui));

    const ResultCell xx = ResultCell::no_value();
    const std::array<ResultCell, 6> slices{ResultCell::number(5.0), ResultCell::number(6.0),  xx,
                                           ResultCell::number(4.0), ResultCell::number(-1.0), xx};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(store->Conc_Slice(t, 2).marker(), slices[t - 1].marker()) << t;
        EXPECT_NEAR(store->Conc_Slice(t, 2).value(), slices[t - 1].value(), 1e-12) << t;
    }
    EXPECT_EQ(store->Conc_Slice_Err(5, 2), xx);
    EXPECT_TRUE(store->Conc_Slice_Err(4, 2).has_value());

    // Mean over the four ratios formed: (0.05 + 0.06 + 0.04 - 0.01) / 4 x 100.
    EXPECT_NEAR(store->Conc_Mean[2].value(), 3.5, 1e-12);
    // Spread over the three positive concentrations, divided by 3 - 1.
    const double sd = std::sqrt((1.5 * 1.5 + 2.5 * 2.5 + 0.5 * 0.5) / 2.0);
    EXPECT_NEAR(store->Conc_SD[2].value(), sd, 1e-12);
    EXPECT_NEAR(store->Conc_SE[2].value(), sd / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(store->Conc_Rel_Err[2], ResultCell::number(std::floor(100.0 * sd / 3.5 + 0.5)));
    // The median takes every selected slice, the rejected one included.
    EXPECT_NEAR(store->Conc_Median[2].value(), 1900.0 / (199995.0 / 6.0) * 100.0, 1e-9);
    // Agreement over the three accepted pairs with both signals above 0: r = 0.866.
    EXPECT_EQ(store->Conc_R2_IS[2], ResultCell::number(0.75));

    // Two pairs left are too few.
    store->Rej_Matrix(4, 2) = 1;
    ASSERT_TRUE(Calc_Concentrations(*store, ui));
    EXPECT_EQ(store->Conc_R2_IS[2], ResultCell::no_column());
}

TEST(CalcConcentrations, MedianIsExactForLargeSignals) {
    auto store = worked_example({{1e5, 3e9}, {1e5, 1e9}, {1e5, 2e9}});
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Concentrations(*store, ui));
    EXPECT_DOUBLE_EQ(store->Conc_Median[2].value(), 2e9 / 1e5 * 100.0);
}

TEST(CalcConcentrations, ColumnsThatCannotBeComputedShowDashes) {
    struct Case {
        const char* what;
        void (*spoil)(DataStore&);
        bool concentrations;  // mean, slices and spread computed; the slice errors never are
        int columns_computed;
    };
    const Case cases[] = {
        {"missing from a reference file", [](DataStore& s) { s.Iso_Missing[2] = 1; }, false, 1},
        {"no internal standard", [](DataStore& s) { s.Iso_IS[2] = 0; }, false, 1},
        {"internal standard without reference values", [](DataStore& s) { s.Iso_Stc_Conc[1].reset(); }, false, 0},
        {"measured standard of 0 cps", [](DataStore& s) { s.Iso_Stm_Val[2] = 0.0; }, false, 1},
        {"dwell time of 0", [](DataStore& s) { s.Dwell[2] = 0.0; }, true, 2},
    };
    const ResultCell dashes = ResultCell::no_column();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = worked_example({{40000, 2000}, {38000, 1900}, {42000, 2100}});
        c.spoil(*store);
        ScriptedUi ui;
        ASSERT_TRUE(Calc_Concentrations(*store, ui));
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(store->Conc_Mean[2].has_value(), c.concentrations);
        EXPECT_EQ(store->Conc_Median[2].has_value(), c.concentrations);
        EXPECT_EQ(store->Conc_SD[2].has_value(), c.concentrations);
        EXPECT_EQ(store->Conc_Slice(2, 2).has_value(), c.concentrations);
        EXPECT_EQ(store->Conc_Slice_Err(2, 2), dashes);
        EXPECT_EQ(store->Num_Iso_Calc, c.columns_computed);
        if (!c.concentrations) {
            EXPECT_EQ(store->Conc_Slice(2, 2), dashes);
        }
        EXPECT_TRUE(store->Acc_Mean_Cps[2].has_value());  // accepted means are still formed
    }
}

TEST(CalcConcentrations, DetectionLimitText) {
    struct Case {
        double limit;
        const char* text;
    };
    for (const Case& c : {Case{0.123456, "0.123"}, Case{0.00052, "0.0005"}, Case{0.000052, "0.00005"},
                          Case{0.000005, "5E-06"}, Case{0.0, "0"}, Case{-2.5, "-2.5"}, Case{1234.5678, "1234.568"}})
        EXPECT_EQ(detection_limit_text(c.limit), c.text) << c.limit;
}

TEST(CalcConcentrations, ReferenceFileRoadComputesOnlyTheAcceptedCps) {
    auto store = worked_example({{40000, 2000}, {38000, 1900}, {42000, 2100}});
    store->Process_Data_File = 0;
    store->Create_STM_File = 1;
    store->Conc_Mean[2] = ResultCell::number(9.0);
    store->Rej_Matrix(1, 1) = store->Rej_Matrix(2, 1) = 1;
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Concentrations(*store, ui));
    EXPECT_DOUBLE_EQ(store->Acc_Mean_Cps[2].value(), 2000.0);
    EXPECT_EQ(store->Acc_Mean_IIS[2], ResultCell::number(0.0));
    EXPECT_DOUBLE_EQ(store->Acc_SD_Cps[2].value(), 100.0);
    EXPECT_DOUBLE_EQ(store->Acc_SE_Cps[2].value(), 100.0 / std::sqrt(3.0));
    EXPECT_EQ(store->Acc_SD_Cps[1], ResultCell::no_column());  // one accepted slice
    EXPECT_EQ(store->Conc_Mean[2], ResultCell::number(9.0));
}

// No median or spread can be formed from fewer than two slices: the
// calculation fails before it writes anything, on every road.
TEST(CalcConcentrations, UnsetOrOneSliceSelectionFailsAndChangesNothing) {
    struct Case {
        const char* what;
        void (*select)(DataStore&);
    };
    const Case cases[] = {
        {"unset end", [](DataStore& s) { s.Sel_End.reset(); }},
        {"one slice", [](DataStore& s) { set_selection(s, 2, 2); }},
        {"one slice, making a standard measurement file",
         [](DataStore& s) {
             set_selection(s, 2, 2);
             s.Process_Data_File = 0;
             s.Create_STM_File = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = worked_example({{40000, 2000}, {38000, 1900}});
        c.select(*store);
        store->Conc_Mean[2] = store->Acc_Mean_Cps[2] = ResultCell::number(9.0);
        store->Conc_Slice(2, 2) = ResultCell::number(8.0);
        ScriptedUi ui;
        EXPECT_FALSE(Calc_Concentrations(*store, ui));
        ASSERT_EQ(ui.message_texts(),
                  std::vector<std::string>{"Error occurred while calculating the results. Probably there are too "
                                           "much extreme numbers in the selected blank, or the data set does not "
                                           "contain all internal standards."});
        EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
        EXPECT_EQ(store->Conc_Mean[2], ResultCell::number(9.0));
        EXPECT_EQ(store->Acc_Mean_Cps[2], ResultCell::number(9.0));
        EXPECT_EQ(store->Conc_Slice(2, 2), ResultCell::number(8.0));
    }
}

// The median is divided by the internal standard's mean signal over the
// selection; at or below 0 that mean gives no median, whatever the ratios of
// single slices give.
TEST(CalcConcentrations, InternalStandardWithoutSignalOnAverageGivesNoMedian) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> net;  // {IS, A} per slice
        bool mean;                                // a ratio was formed on some slice
    };
    const Case cases[] = {
        {"below 0 on every slice", {{-30.0, 2000}, {-10.0, 1900}, {-20.0, 2100}}, false},
        {"0 on every slice", {{0.0, 2000}, {0.0, 1900}}, false},
        {"above 0 on one slice, below 0 on average", {{10.0, 2000}, {-30.0, 1900}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = worked_example(c.net);
        ScriptedUi ui;
        ASSERT_TRUE(Calc_Concentrations(*store, ui));
        EXPECT_EQ(store->Conc_Median[2], ResultCell::no_column());
        EXPECT_EQ(store->Conc_Median[1], ResultCell::no_column());
        EXPECT_EQ(store->Conc_Mean[2].has_value(), c.mean);
    }
}

// A second run after a change of the selection, the rejection or the data
// gives what a first run on the changed store gives: a median kept from the
// first run is never taken for values it was not taken of.
TEST(CalcConcentrations, ASecondRunAfterAChangeGivesTheFirstRunsResultsOfTheChangedStore) {
    const std::vector<std::array<double, 2>> net = {
        {40000, 2000}, {38000, 1900}, {42000, 2600}, {40000, 1700}, {41000, 2300}, {39000, 2450}};
    struct Case {
        const char* what;
        void (*change)(DataStore&);
    };
    const Case cases[] = {
        {"nothing", [](DataStore&) {}},
        {"selection moved by one slice", [](DataStore& s) { set_selection(s, 2, 5); }},
        {"selection grown", [](DataStore& s) { set_selection(s, 1, 5); }},
        {"a cell rejected", [](DataStore& s) { s.Rej_Matrix(3, 2) = 1, --s.Acc_Count[2]; }},
        {"a signal changed", [](DataStore& s) { s.Net_Counts(2, 2) = 2500.0; }},
        {"the standard's signal changed", [](DataStore& s) { s.Net_Counts(1, 1) = 20000.0; }},
        {"two signals swapped", [](DataStore& s) { std::swap(s.Net_Counts(1, 2), s.Net_Counts(4, 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi ui;
        auto twice = worked_example(net);
        set_selection(*twice, 1, 4);
        accept_all(*twice);
        ASSERT_TRUE(Calc_Concentrations(*twice, ui));
        c.change(*twice);
        ASSERT_TRUE(Calc_Concentrations(*twice, ui));

        auto once = worked_example(net);
        set_selection(*once, 1, 4);
        accept_all(*once);
        c.change(*once);
        ASSERT_TRUE(Calc_Concentrations(*once, ui));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(twice->Conc_Median[i], once->Conc_Median[i]);
            EXPECT_EQ(twice->Conc_Mean[i], once->Conc_Mean[i]);
            EXPECT_EQ(twice->Conc_SD[i], once->Conc_SD[i]);
        }
    }
}

}  // namespace
}  // namespace tarvik
