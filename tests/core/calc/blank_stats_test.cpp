/*
 * Tests Calc_Blank, which fills Blank_Mean and Blank_SD for each column over the blank interval
 * and counts far-off values into Noisy_Blank_Count. one_column_blank builds a single-column store
 * whose last slice carries a spike. Failure paths return false and leave the preset results alone:
 * a short or unset interval shows a message, while a blank taken from a file shows none.
 */
#include "core/calc/blank_stats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_blank;

// One column of n blank slices: every value `level`, the last one `spike`.
std::unique_ptr<DataStore> one_column_blank(int n, double level, double spike) {
    auto store = new_store();
    store->Method = 0;
    store->Blank_From_Data = 1;
    store->Num_Iso = 1;
    store->Num_Slices = n;
    // Counts is indexed (slice, column), both starting at 1.
    for (int t = 1; t <= n; ++t) store->Counts(t, 1) = t == n ? spike : level;
    // The blank interval covers every slice, spike included.
    set_blank(*store, 1, n);
    return store;
}

TEST(CalcBlank, EdgeCasesOfOneColumn) {
    struct Case {
        const char* what;
        int n;
        double level, spike;
        double mean, sd;
        int noisy;
    };
    // Ten zeros measured against a mean of 0.0001 give sqrt(10 × 1e-8 / 9) = 0.0001 × sqrt(10/9).
    const double zero_sd_10 = 0.0001 * std::sqrt(10.0 / 9.0);
    // In the spike cases, 900 is 2.85 SDs off the mean of 200 with ten slices and is not counted.
    // With eleven slices, 1000 is 3.02 SDs off and is counted.
    const Case cases[] = {
        {"two slices divide by 1", 2, 10.0, 14.0, 12.0, std::sqrt(8.0), 0},
        {"constant column", 5, 7.0, 7.0, 7.0, 0.0001, 0},
        {"zero column: deviations around the stand-in", 10, 0.0, 0.0, 0.0001, zero_sd_10, 0},
        {"spike among ten equal values is not far", 10, 100.0, 1100.0, 200.0, 1000.0 / std::sqrt(10.0), 0},
        {"spike among eleven equal values is far", 11, 100.0, 1200.0, 200.0, 1100.0 / std::sqrt(11.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = one_column_blank(c.n, c.level, c.spike);
        ScriptedUi ui;
        ASSERT_TRUE(Calc_Blank(*store, ui));
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_NEAR(*store->Blank_Mean[1], c.mean, 1e-12);
        // The tolerance is relative to the expected SD, which is as small as 0.0001 in some cases.
        EXPECT_NEAR(store->Blank_SD[1], c.sd, 1e-9 * c.sd);
        EXPECT_EQ(store->Noisy_Blank_Count, c.noisy);
    }
}

// Each of the two columns has one far spike: 5000 among 50s on slice 3 and 9000 among 80s on slice
// 12. The count is the sum over columns.
TEST(CalcBlank, FarValuesAreCountedOverAllColumns) {
    auto store = new_store();
    store->Method = 1;  // the U-Pb road always takes its blank from the data
    store->Num_Iso = 2;
    store->Num_Slices = 12;
    for (int t = 1; t <= 12; ++t) {
        store->Counts(t, 1) = t == 3 ? 5000.0 : 50.0;
        store->Counts(t, 2) = t == 12 ? 9000.0 : 80.0;
    }
    set_blank(*store, 1, 12);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Blank(*store, ui));
    EXPECT_EQ(store->Noisy_Blank_Count, 2);
}

TEST(CalcBlank, TooShortOrUnsetIntervalChangesNothing) {
    // An unset Blank_End and a one-slice interval from 3 to 3 must both be refused.
    for (const bool unset : {false, true}) {
        auto store = one_column_blank(5, 3.0, 3.0);
        // These preset values show whether a refused call wrote anything.
        store->Blank_Mean[1] = 42.0;
        store->Blank_SD[1] = 4.2;
        store->Noisy_Blank_Count = 7;
        if (unset)
            store->Blank_End.reset();
        else
            set_blank(*store, 3, 3);
        ScriptedUi ui;
        EXPECT_FALSE(Calc_Blank(*store, ui));
        ASSERT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
        // The message carries an exclamation icon and an empty title.
        EXPECT_EQ(ui.messages()[0].request.icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages()[0].request.title, "");
        EXPECT_EQ(*store->Blank_Mean[1], 42.0);
        EXPECT_EQ(store->Blank_SD[1], 4.2);
        EXPECT_EQ(store->Noisy_Blank_Count, 7);
    }
}

TEST(CalcBlank, KeepsTheBlankFileValuesWhenTheBlankComesFromAFile) {
    auto store = one_column_blank(5, 3.0, 3.0);
    // With Blank_From_Data at 0, Calc_Blank returns false silently, and the values from the blank
    // file stay.
    store->Blank_From_Data = 0;
    store->Blank_Mean[1] = 12.5;
    store->Blank_SD[1] = 1.5;
    ScriptedUi ui;
    EXPECT_FALSE(Calc_Blank(*store, ui));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(*store->Blank_Mean[1], 12.5);
    EXPECT_EQ(store->Blank_SD[1], 1.5);
}

}  // namespace
}  // namespace tarvik
