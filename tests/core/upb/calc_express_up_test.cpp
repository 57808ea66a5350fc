/*
 * Checks calc_express_UP, which computes the Pb206/U238 and Pb207/U235 statistics from a store's
 * selected slices, together with count rates, detection-limit factors, ages and concordance. It
 * writes them as captions, colours and enabled buttons into a recording view and sends its
 * messages to a scripted ui. select(n) marks n signal slices starting at slice 3, as the Sel_End
 * of 8 after select(6) shows. set_column fills one isotope's column. A successful run marks the
 * statistics current for the bounds and data it used, and statistics_current and
 * require_current_statistics read that mark.
 */
#include "core/upb/calc_express_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/upb/concordance.h"
#include "core/upb/stats_origin.h"
#include "core/upb/upb_fixture.h"

namespace tarvik {
namespace {

using testing::UPbStatsTest;
using C = UPbControl;

class CalcExpressUP : public UPbStatsTest {};

// Each row first runs with valid bounds to get results, then breaks one bound. The refusal must
// leave the captions, Mean_68 and the drawing count as they were, yet drop the current mark. So
// restoring the old bounds afterwards does not make the statistics current again.
TEST_F(CalcExpressUP, ShortIntervalsAreRefusedAndLeaveEverythingButMakeTheStatisticsStale) {
    struct Case {
        const char* name;
        OptInt blank_start, blank_end, sel_start, sel_end;
        const char* message;
    };
    const Case cases[] = {
        {"one-slice blank", 1, 1, 3, 12, kBlankTooShortMessage},
        {"unset blank", std::nullopt, std::nullopt, 3, 12, kBlankTooShortMessage},
        {"one-slice selection", 1, 2, 7, 7, kSelectionTooShortMessage},
        {"unset selection", 1, 2, std::nullopt, 12, kSelectionTooShortMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each row and ui is replaced, so each row starts from fresh data and
        // the message list holds only that row's refusal.
        SetUp();
        ui = ScriptedUi{};
        select(10);
        ASSERT_TRUE(calc_express_UP(store, view, ui));
        ASSERT_TRUE(statistics_current(store));
        const auto captions = view.captions;
        const OptDouble mean = store.Mean_68;
        const int drawings = view.concordia_drawings;

        store.Blank_Start = c.blank_start;
        store.Blank_End = c.blank_end;
        store.Sel_Start = c.sel_start;
        store.Sel_End = c.sel_end;
        EXPECT_FALSE(calc_express_UP(store, view, ui));
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(view.captions, captions);
        EXPECT_EQ(store.Mean_68, mean);
        EXPECT_EQ(view.concordia_drawings, drawings);
        // Even with the former bounds back, the statistics count as stale until a run succeeds.
        set_blank(1, 2);
        select(10);
        EXPECT_FALSE(statistics_current(store));
    }
}

// The Pb206/U238 ratios are 0.18, 0.25, 0.12, 0.40 and 0.09, and the 0.40 slice is flagged. Over 4
// slices the median of all four (0.12 0.18 0.25 0.40) is (0.18 + 0.25) / 2; over 5 it is the
// middle value, 0.18. The mean and the sample spread, divided by n − 1, use only the unflagged
// slices.
TEST_F(CalcExpressUP, MediansCoverEverySliceWhileMeansAndSpreadsTakeTheKeptOnes) {
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        set_column(kU238, std::vector<double>(5, 1000.0));
        set_column(kPb206, {180.0, 250.0, 120.0, 400.0, 90.0});
        select(count);
        store.Outlier_Flag[kFirstSignal + 3] = 2;  // the 0.400 slice: out of the mean, still in the median
        store.Kept_Count = count;                   // stale; the run counts the kept slices itself
        ASSERT_TRUE(calc_express_UP(store, view, ui));

        const double expected_median = count == 4 ? (0.180 + 0.250) / 2.0 : 0.180;
        EXPECT_NEAR(*store.Median_68, expected_median, 1e-15);
        EXPECT_EQ(store.Kept_Count, count - 1);
        const std::vector<double> kept = count == 4 ? std::vector<double>{0.18, 0.25, 0.12}
                                                    : std::vector<double>{0.18, 0.25, 0.12, 0.09};
        double sum = 0.0, squares = 0.0;
        for (double v : kept) sum += v;
        const double mean = sum / kept.size();
        for (double v : kept) squares += (v - mean) * (v - mean);
        EXPECT_NEAR(*store.Mean_68, mean, 1e-15);
        EXPECT_NEAR(*store.SD_68, std::sqrt(squares / (kept.size() - 1)), 1e-15);
        // Extremes cover the flagged slice.
        EXPECT_NEAR(*store.Max_68, 0.4, 1e-15);
        EXPECT_NEAR(*store.Min_68, count == 4 ? 0.12 : 0.09, 1e-15);
    }
}

// With setErr_times 2, kind 0 is twice the spread and kind 1 is that in percent of the mean; kinds
// 2 and 3 divide these by the root of the kept count less one. Kind 5 matches none of these, so
// Err_68 keeps its value from the last run.
TEST_F(CalcExpressUP, DisplayedErrorsFollowSetErrAndKeepTheirValuesForAnotherKind) {
    std::vector<double> pb206;
    for (int k = 0; k < 10; ++k) pb206.push_back(170.0 + 3.0 * k);
    set_column(kU238, std::vector<double>(10, 1000.0));
    set_column(kPb206, pb206);
    select(10);
    store.setErr_times = 2;

    ASSERT_TRUE(calc_express_UP(store, view, ui));
    const double sd = *store.SD_68, mean = *store.Mean_68;
    struct Case {
        double kind;
        double factor;  // the error over the standard deviation
    };
    const Case cases[] = {
        {0, 2.0},
        {1, 2.0 / mean * 100.0},
        {2, 2.0 / 3.0},  // 10 kept slices: divided by the root of 9
        {3, 2.0 / mean * 100.0 / 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        store.setErr = c.kind;
        ASSERT_TRUE(calc_express_UP(store, view, ui));
        EXPECT_NEAR(*store.Err_68, sd * c.factor, 1e-12 * sd * c.factor);
        EXPECT_EQ(view.caption(C::lbl6_8),
                  format_number(mean, "0.000") + "  \u00B1 " + format_number(sd * c.factor, "0.000"));
    }
    const OptDouble kept_error = store.Err_68;
    store.setErr = 5;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(store.Err_68, kept_error);
}

TEST_F(CalcExpressUP, DetectionLimitFactorsRoundHalfToEvenAndAbsentColumnsReadNotDetermined) {
    // The limit is the blank mean (0) plus three blank spreads: 6 cps.
    set_column(kU238, std::vector<double>(4, 602.4));   // 100.4
    set_column(kPb206, std::vector<double>(4, 603.6));  // 100.6
    set_column(kPb207, std::vector<double>(4, 15.0));   // 2.5
    set_column(kPb208, std::vector<double>(4, 600.0));  // exactly 100
    select(4);
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    // Each factor is a mean count rate over the limit of 6. So 100.4 reads 100, 100.6 reads >100,
    // 2.5 rounds to the even 2, and exactly 100 reads 100. The rates 602.4 and 603.6 themselves
    // round to 602 and 604.
    EXPECT_EQ(view.caption(C::lbl238LoD), "100");
    EXPECT_EQ(view.caption(C::lbl206LoD), ">100");
    EXPECT_EQ(view.caption(C::lbl207LoD), "2");
    EXPECT_EQ(view.caption(C::lbl208LoD), "100");
    EXPECT_EQ(view.caption(C::lbl238), "602");
    EXPECT_EQ(view.caption(C::lbl206), "604");

    struct Case {
        const char* name;
        int method;
        // A pointer to the IsoSlots member to zero, so that each row can remove a different
        // column; nullptr removes none.
        int IsoSlots::*slot;
        int hg_mass;
        UPbControl cps, lod;
    };
    const Case cases[] = {
        {"no U235", 1, &IsoSlots::Pos_U235, 202, C::lbl235, C::lbl235LoD},
        {"no Th232", 1, &IsoSlots::Pos_Th232, 202, C::lbl232, C::lbl232LoD},
        {"no Pb204", 1, &IsoSlots::Pos_Pb204, 202, C::lbl204, C::lbl204LoD},
        {"no Hg isotope used", 1, nullptr, 0, C::lblAver8, C::lbl20xLoD},
        {"mode 3 without a Hg slot", 3, &IsoSlots::Pos_Hgused, 0, C::lblAver8, C::lbl20xLoD},
    };
    // Each row removes one column and expects both its count-rate and its limit caption to read n.
    // d., with no NaN or infinity stored. The Hg rows use a Hg mass of 0, in mode 1 with no Hg
    // isotope used and in mode 3 with the Hg slot zeroed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        select(4);
        store.Method = c.method;
        if (c.slot) store.*c.slot = 0;
        store.Hgused_Mass = c.hg_mass;
        view.captions.clear();
        ASSERT_TRUE(calc_express_UP(store, view, ui));
        EXPECT_EQ(view.caption(c.cps), "n. d.");
        EXPECT_EQ(view.caption(c.lod), "n. d.");
        expect_no_nan_or_infinity();
    }
}

// Ratios of 0.1678039 and 1.730670 give ages of 1000 and 1020 Ma. The second row builds its ratios
// with expm1 from the U238 and U235 decay constants, so its ages come out at exactly 1200 and
// 1000. The caption is age68 over age75 (0.98 and 1.2), while the colours agree with the inverse:
// 1.02 falls in the white band and 0.83 lies below 0.85, which is red.
TEST_F(CalcExpressUP, AgesAndConcordanceCaptionAndColour) {
    struct Case {
        double ratio_68, ratio_75;
        const char *age_68, *age_75, *caption;
        Rgb colour;
    };
    const Case cases[] = {
        {0.1678039, 1.730670, "1000", "1020", "0.98", {255, 255, 255}},
        {std::expm1(1.55125e-10 * 1.2e9), std::expm1(9.8485e-10 * 1e9), "1200", "1000", "1.2", {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        set_column(kU238, std::vector<double>(4, 1.0e6));
        set_column(kU235, std::vector<double>(4, 1.0e4));
        set_column(kPb206, std::vector<double>(4, c.ratio_68 * 1.0e6));
        set_column(kPb207, std::vector<double>(4, c.ratio_75 * 1.0e4));
        select(4);
        ASSERT_TRUE(calc_express_UP(store, view, ui));
        EXPECT_EQ(view.caption(C::lblAge06_38), c.age_68);
        EXPECT_EQ(view.caption(C::lblAge07_35), c.age_75);
        EXPECT_EQ(view.caption(C::lblConcord1), c.caption);
        EXPECT_EQ(view.colours.at(C::lblConcord1), c.colour);
    }

    // Without U235 there is no 207/235 age to compare: the box gives no
    // verdict, "n. d." on the background it was designed with.
    view.captions.clear();
    store.Pos_U235 = 0;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(view.caption(C::lbl235), "n. d.");
    EXPECT_EQ(view.caption(C::lblAge07_35), "0");
    EXPECT_EQ(view.caption(C::lblConcord1), "n. d.");
    EXPECT_FALSE(view.colours.contains(C::lblConcord1));
    EXPECT_TRUE(view.cleared_colours.contains(C::lblConcord1));
    EXPECT_EQ(view.caption(C::lbl7_5), "(unset)");
    EXPECT_EQ(view.caption(C::lbl8_5), "(unset)");
}

// The edges 0.85, 0.9, 1.0 and 1.05 belong to their bands. Values in the gaps, such as 0.899995,
// 1.1 and 1.15, return no colour, so the label keeps the one it had. Everything below 0.85, down
// to 0, is red. concordance_caption gives --- when the second age is 0.
TEST(ConcordanceColour, BandsAreInclusiveAndTheirGapsLeaveTheColour) {
    struct Case {
        double q;
        std::optional<Rgb> colour;
    };
    const Case cases[] = {
        {0.8499, Rgb{255, 0, 0}},    {0.85, Rgb{255, 128, 128}}, {0.899995, std::nullopt},
        {0.9, Rgb{255, 192, 192}},   {1.0, Rgb{255, 255, 255}},  {1.04999, Rgb{255, 255, 255}},
        {1.05, Rgb{192, 192, 255}},  {1.1, std::nullopt},        {1.10001, Rgb{128, 128, 255}},
        {1.15, std::nullopt},        {1.1501, Rgb{0, 0, 255}},   {0.0, Rgb{255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(concordance_colour(c.q), c.colour);
    }
    EXPECT_EQ(concordance_caption(1000e6, 1000e6), "1");
    EXPECT_EQ(concordance_caption(1000e6, 0.0), "---");
}

// Two slices are too few for a skew, which needs three. With U235 absent Mean_75 is 0, so the
// relative error of setErr 1 is left unset for that series.
TEST_F(CalcExpressUP, ValuesOutsideTheFormulasDomainAreNotComputedAndReadDashes) {
    set_column(kU238, {1000.0, 1000.0});
    set_column(kPb206, {180.0, 190.0});
    store.Pos_U235 = 0;
    store.setErr = 1;  // relative to a mean of 0 for the absent 207/235 series
    select(2);
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(view.caption(C::lblSkew1), "---");  // fewer than three slices
    EXPECT_TRUE(store.SD_68.has_value());
    EXPECT_EQ(*store.Mean_75, 0.0);
    EXPECT_FALSE(store.Err_75.has_value());
    EXPECT_FALSE(store.Skew_68.has_value());
    expect_no_nan_or_infinity();

    // Every slice flagged: no mean, no spread, no error; the medians still cover them.
    store.Outlier_Flag[3] = store.Outlier_Flag[4] = 1;
    store.setErr = 2;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(store.Kept_Count, 0);
    EXPECT_FALSE(store.Mean_68.has_value());
    EXPECT_FALSE(store.SD_68.has_value());
    EXPECT_FALSE(store.Err_68.has_value());
    EXPECT_NEAR(*store.Median_68, 0.185, 1e-15);
    EXPECT_EQ(view.caption(C::lbl6_8), "---");
    EXPECT_EQ(view.caption(C::lblAge06_38), "---");
    // No average count rate either, nor a factor formed with one; no verdict on concordance.
    for (C label : {C::lbl238, C::lbl206, C::lbl238LoD, C::lbl206LoD, C::lblExPo68, C::lblExPo76})
        EXPECT_EQ(view.caption(label), "---") << static_cast<int>(label);
    EXPECT_EQ(view.caption(C::lblConcord1), "n. d.");
    EXPECT_TRUE(view.cleared_colours.contains(C::lblConcord1));
    expect_no_nan_or_infinity();

    // A dwell time of 0 or none: no error factor.
    store.Outlier_Flag.fill(0);
    store.dwePb206 = 0;
    store.dwePb207 = Value{};
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(view.caption(C::lblExPo68), "---");
    EXPECT_EQ(view.caption(C::lblExPo76), "---");
    expect_no_nan_or_infinity();
}

// The U238 rates have a sample spread of √(20000/3) and the Pb206 rates √(800/3), each 8.165 % of
// its mean; in quadrature they combine to 0.1155. The counts are 1000 × 0.01 = 10 and 200 × 0.02 =
// 4, so the counting error is √(0.1 + 0.25) = 0.5916. The ratio, 0.195, reads 0.2 x.
TEST_F(CalcExpressUP, ErrorFactorIsTheObservedOverTheCountingError) {
    set_column(kU238, {1000.0, 1100.0, 900.0, 1000.0});
    set_column(kPb206, {200.0, 180.0, 220.0, 200.0});
    store.dweU238 = 0.01;
    store.dwePb206 = 0.02;
    select(4);
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    const double su = std::sqrt(20000.0 / 3.0), sp = std::sqrt(800.0 / 3.0);
    const double observed = std::hypot(su / 1000.0, sp / 200.0);
    const double counting = std::sqrt(1.0 / (1000.0 * 0.01) + 1.0 / (200.0 * 0.02));
    EXPECT_EQ(view.caption(C::lblExPo68), format_number(observed / counting, "0.0") + " x");
}

// While a refinement is pending, the statistics are computed but no caption, enabled state or
// concordia is written. Once the refinement is also accepted the concordia is drawn, but the
// captions stay untouched.
TEST_F(CalcExpressUP, PendingRefinementComputesButLeavesLabelsAndConcordia) {
    select(6);
    store.Zizz_Pending = true;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_TRUE(store.Mean_68.has_value());
    EXPECT_TRUE(view.captions.empty());
    EXPECT_TRUE(view.enabled.empty());
    EXPECT_EQ(view.concordia_drawings, 0);

    store.Zizz_Accept = true;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_TRUE(view.captions.empty());
    EXPECT_EQ(view.concordia_drawings, 1);
}

// The rejection only with an outlier factor in force.
TEST_F(CalcExpressUP, ResultButtonsTheRejectionWithAFactorAndTheCopyOfSelectedSlicesOnlyInModeOne) {
    // cmdCopySel is checked by count, so in mode 3 the run must not set it at all. cmdReject is
    // enabled exactly when OL_Factor holds a value.
    for (const int method : {1, 3}) {
        for (const OptDouble factor : {OptDouble(3.0), OptDouble()}) {
            SCOPED_TRACE(std::to_string(method) + (factor ? " with a factor" : " without a factor"));
            view.enabled.clear();
            store.Method = method;
            store.OL_Factor = factor;
            select(6);
            ASSERT_TRUE(calc_express_UP(store, view, ui));
            for (UPbControl button : {C::cmdCopyHead, C::cmdCopy, C::cmdApp}) EXPECT_TRUE(view.enabled.at(button));
            EXPECT_EQ(view.enabled.at(C::cmdReject), factor.has_value());
            EXPECT_EQ(view.enabled.count(C::cmdCopySel), method == 1 ? 1u : 0u);
        }
    }
}

// set235_Calc 1 with UU8_5 unset raises the missing-constant message. Three runs show it once, and
// only Reset_UPb_Results, as for a newly loaded file, lets it appear once more.
TEST_F(CalcExpressUP, TheMissingConstantMessageComesOncePerLoadedFile) {
    store.set235_Calc = 1;  // and UU8_5 left unset
    select(6);
    for (int run = 0; run < 3; ++run) ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(ui.messages().size(), 1u);
    Reset_UPb_Results(store);
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_EQ(ui.messages().size(), 2u);
}

// Before any run, require_current_statistics refuses with kStaleResultsMessage; after a run it
// passes without adding a message. Here Sel_End 9 makes the statistics stale and 8 makes them
// current again, unlike after a refused run. Reset_UPb_Results makes them stale even with the
// bounds unchanged, and clears Min_68.
TEST_F(CalcExpressUP, StatisticsStayCurrentUntilABoundOrTheDataChange) {
    select(6);
    EXPECT_FALSE(require_current_statistics(store, ui));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kStaleResultsMessage});
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_TRUE(require_current_statistics(store, ui));
    EXPECT_EQ(ui.messages().size(), 1u);

    store.Sel_End = 9;
    EXPECT_FALSE(statistics_current(store));
    store.Sel_End = 8;
    EXPECT_TRUE(statistics_current(store));
    store.Blank_Start = 2;
    EXPECT_FALSE(statistics_current(store));
    store.Blank_Start = 1;
    Reset_UPb_Results(store);  // a new file with the same intervals kept
    EXPECT_FALSE(statistics_current(store));
    EXPECT_FALSE(store.Min_68.has_value());
}

}  // namespace
}  // namespace tarvik
