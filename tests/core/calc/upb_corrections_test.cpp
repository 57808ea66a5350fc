/*
 * Tests Calc_UPb_Corr on small stores: blank subtraction with results clipped to 0.01, the Hg
 * correction of the Pb204 column, 235U derived from 238U when set235_Calc is set, and the
 * selection mean and deviation when outliers are present. upb_store builds one four-column,
 * eight-slice store, and each test picks its raw 204 signal. Tests then change Method, the ratios,
 * the flags or the settings before a single call. FakeUPbWindow answers the Hg tick with a fixed
 * value, counts how often it is read, and records whether the negative-204 warning was raised,
 * while ScriptedUi collects any messages. A false return must leave Net_Counts as they were.
 */
#include "core/calc/upb_corrections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_blank;
using testing::set_selection;

// The fixed tick lets a test check two things separately: whether the correction consulted the
// window at all, and whether it raised the negative warning.
class FakeUPbWindow : public HgCorrectionView {
public:
    explicit FakeUPbWindow(bool ticked) : ticked_(ticked) {}
    bool hg_correction_ticked() const override {
        ++reads;
        return ticked_;
    }
    void show_hg_negative() override { negative_shown = true; }

    // Mutable so the const hg_correction_ticked can count its reads; the Method 3 test expects it
    // to stay 0.
    mutable int reads = 0;
    bool negative_shown = false;

private:
    bool ticked_;
};

// Columns Hg202, Pb204, U238, U235; slices 1..4 blank, 5..8 signal.
std::unique_ptr<DataStore> upb_store(double raw_204) {
    auto store = new_store();
    store->Method = 1;
    store->Num_Iso = 4;
    store->Num_Slices = 8;
    for (int t = 1; t <= 8; ++t) {
        const bool signal = t >= 5;
        // Hg equals its blank in every slice, so its blank-corrected value is 0, which clips to
        // 0.01, while the Hg correction takes 10000 / 4.3464 = 2300.75 off the 204 signal.
        store->Counts(t, 1) = 10000.0;
        store->Counts(t, 2) = signal ? raw_204 : 2400.0;
        // The signal 137980 minus the blank 100 leaves 137880, which divided by UU8_5 = 137.88
        // gives exactly 1000 for a derived 235.
        store->Counts(t, 3) = signal ? 137880.0 + 100.0 : 100.0;
        // 999 - 5 = 994 is the measured, blank-corrected 235 that remains whenever 235 is not
        // derived from 238.
        store->Counts(t, 4) = signal ? 999.0 : 5.0;
    }
    store->Pos_Hg202 = store->Pos_Hgused = 1;
    store->Hgused_Mass = 202;
    store->Pos_Pb204 = 2;
    store->Pos_U238 = 3;
    store->Pos_U235 = 4;
    // Each column's blank mean is its value in slice 1, the same in all four blank slices.
    for (int i = 1; i <= 4; ++i) store->Blank_Mean[i] = store->Counts(1, i);
    store->Hg2_4 = 4.3464;
    store->UU8_5 = 137.88;
    // Zero keeps the measured 235 unless a test sets the flag.
    store->set235_Calc = 0;
    set_blank(*store, 1, 4);
    set_selection(*store, 5, 8);
    return store;
}

TEST(CalcUPbCorr, HgCorrectionOfMass204AndItsNegativeWarning) {
    struct Case {
        double raw_204;
        double corrected;
        bool negative;
    };
    // 2301 - 2300.75 = 0.25 stays positive, so no warning; 2000 - 2300.75 = -300.75 is negative,
    // so the window must show the warning.
    for (const Case& c :
         {Case{2301.0, 2301.0 - 10000.0 / 4.3464, false}, Case{2000.0, 2000.0 - 10000.0 / 4.3464, true}}) {
        SCOPED_TRACE(c.raw_204);
        auto store = upb_store(c.raw_204);
        FakeUPbWindow window(true);
        ScriptedUi ui;
        ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
        // Both ratios are set, so no message about a missing ratio appears.
        EXPECT_TRUE(ui.messages().empty());
        // From Blank_End on the raw 204 signal loses only the blank's 204Hg, unclipped.
        for (int t = 4; t <= 8; ++t) EXPECT_DOUBLE_EQ(store->Net_Counts(t, 2), store->Counts(t, 2) - 10000.0 / 4.3464);
        EXPECT_NEAR(store->Net_Counts(8, 2), c.raw_204 == 2301.0 ? 0.25 : -300.75, 0.01);
        // The four selected slices hold the same corrected value, so their mean is that value.
        EXPECT_DOUBLE_EQ(store->Sel_Mean_Cps[2].value(), c.corrected);
        EXPECT_EQ(window.negative_shown, c.negative);
        // Before Blank_End the plain blank subtraction holds (clipped to 0.01).
        EXPECT_DOUBLE_EQ(store->Net_Counts(3, 2), 0.01);
    }
}

TEST(CalcUPbCorr, BlankSubtractionClipsAnd235ComesFrom238FromBlankEndOn) {
    auto store = upb_store(2500.0);
    store->set235_Calc = 1;
    // Unticked, so Pb204 gets only the plain blank subtraction: 2500 - 2400 = 100.
    FakeUPbWindow window(false);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
    EXPECT_DOUBLE_EQ(store->Net_Counts(5, 1), 0.01);   // Hg equals its blank
    EXPECT_DOUBLE_EQ(store->Net_Counts(5, 2), 100.0);  // no Hg correction while unticked
    EXPECT_DOUBLE_EQ(store->Net_Counts(5, 3), 137880.0);
    EXPECT_DOUBLE_EQ(store->Net_Counts(3, 4), 0.01);  // measured before Blank_End
    for (int t = 4; t <= 8; ++t) EXPECT_DOUBLE_EQ(store->Net_Counts(t, 4), store->Net_Counts(t, 3) / 137.88);
    // 137880 / 137.88 = 1000 in every selected slice.
    EXPECT_DOUBLE_EQ(store->Sel_Mean_Cps[4].value(), 1000.0);
    // Every selected Hg value is 0.01, yet the expected deviation is 0.0001, not zero.
    EXPECT_EQ(store->Sel_SD_Cps[1], ResultCell::number(0.0001));
    EXPECT_FALSE(window.negative_shown);
}

TEST(CalcUPbCorr, DromModeCorrectsNothingAndLeavesTheWindowAlone) {
    auto store = upb_store(2000.0);
    // Method 3 must not read the tick, and the measured 235 stays at 994 even though set235_Calc
    // is 1; Pb204 2000 - 2400 clips to 0.01.
    store->Method = 3;
    store->set235_Calc = 1;
    FakeUPbWindow window(true);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
    EXPECT_EQ(window.reads, 0);
    EXPECT_FALSE(window.negative_shown);
    EXPECT_DOUBLE_EQ(store->Net_Counts(6, 2), 0.01);
    EXPECT_DOUBLE_EQ(store->Net_Counts(6, 4), 994.0);
}

TEST(CalcUPbCorr, OutliersLeaveTheMeanButNotTheDeviation) {
    auto store = new_store();
    store->Method = 1;
    store->Num_Iso = 1;
    store->Num_Slices = 12;
    const double values[] = {0, 0, 10, 12, 14, 16, 18, 20, 22, 24, 500, 600};
    for (int t = 1; t <= 12; ++t) store->Counts(t, 1) = values[t - 1];
    // A zero blank makes every net value equal its raw count.
    store->Blank_Mean[1] = 0.0;
    set_blank(*store, 1, 2);
    set_selection(*store, 3, 12);
    store->Outlier_Flag[11] = 1;
    store->Outlier_Flag[12] = 2;
    FakeUPbWindow window(false);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
    EXPECT_DOUBLE_EQ(store->Sel_Mean_Cps[1].value(), 17.0);  // the eight kept slices
    double sum_sq = 0.0;
    // The sum runs over all ten selected slices, the flagged 500 and 600 included, and the divisor
    // 9 is ten minus one: the flags take slices out of the mean only.
    for (int t = 3; t <= 12; ++t) sum_sq += (values[t - 1] - 17.0) * (values[t - 1] - 17.0);
    EXPECT_DOUBLE_EQ(store->Sel_SD_Cps[1].value(), std::sqrt(sum_sq / 9.0));

    // Every slice flagged: no mean and no spread, in every column.
    for (int t = 3; t <= 12; ++t) store->Outlier_Flag[t] = 1;
    ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
    for (int i = 1; i <= store->Num_Iso; ++i) {
        EXPECT_EQ(store->Sel_Mean_Cps[i], ResultCell::no_column()) << i;
        EXPECT_EQ(store->Sel_SD_Cps[i], ResultCell::no_column()) << i;
    }
}

TEST(CalcUPbCorr, CorrectionsWithoutTheirRatioAreSkippedWithOneMessage) {
    auto store = upb_store(2000.0);
    store->set235_Calc = 1;
    // An unset 238/235 ratio and a zero 202/204 ratio both count as not set; the two notices
    // arrive joined by "\r\r" in one message.
    store->UU8_5 = Value();
    store->Hg2_4 = 0.0;
    FakeUPbWindow window(true);
    ScriptedUi ui;
    ASSERT_TRUE(Calc_UPb_Corr(*store, window, ui));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].request.text,
              "The ratio 238U/235U is not set in the defaults: 235U is not calculated from 238U.\r\r"
              "The ratio 202Hg/204Hg is not set in the defaults: the Hg --> Pb204 correction is not applied.");
    EXPECT_DOUBLE_EQ(store->Net_Counts(6, 4), 994.0);  // measured 235, blank-corrected
    EXPECT_DOUBLE_EQ(store->Net_Counts(6, 2), 0.01);   // plain blank subtraction
    EXPECT_FALSE(window.negative_shown);
}

TEST(CalcUPbCorr, UnsetIntervalChangesNothing) {
    auto store = upb_store(2000.0);
    // With no selection end the call returns false and the planted 77 must survive.
    store->Sel_End.reset();
    store->Net_Counts(6, 2) = 77.0;
    FakeUPbWindow window(true);
    ScriptedUi ui;
    EXPECT_FALSE(Calc_UPb_Corr(*store, window, ui));
    EXPECT_EQ(store->Net_Counts(6, 2), 77.0);
}

}  // namespace
}  // namespace tarvik
