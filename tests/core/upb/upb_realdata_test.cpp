// The U-Pb statistics on a real export (zircon 91500, Agilent CPS, 2015):
// every value against the standard-library Python computation in
// reference/upb_91500_reference.py, whose output is included here.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/base/number_text.h"
#include "core/calc/blank_stats.h"
#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/files/settings_file.h"
#include "core/support/calc_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/out_liers.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/refinement.h"
#include "core/upb/refinement_checks.h"
#include "core/upb/upb_chain.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using C = UPbControl;

// Expected statistics of one ratio series, as given in the included reference output.
struct SeriesReference {
    double mean, sd, err, median, skew;
};
// Per-isotope expectations: the column is found by name, then the mean and s.d. of its count rates
// and its detection-limit factor are checked.
struct ColumnReference {
    const char* name;
    double cps, cps_sd, lod;
};
struct FactorReference {
    RatioSeries series;
    double factor;
};
// Regression values of one series toward the start of ablation: slope, intercept, correlation,
// zero-time value and their spreads.
struct LineReference {
    RatioSeries series;
    double slope, inter, r, t0, resid_sd, tz_err;
};
// Refinement expectations for one criterion: range, candidate count, the two base values on the
// RMS labels, the chosen first and last slice, and the improvement in percent.
struct RefinementReference {
    int range, candidates;
    double base_68, base_76;
    int first, last, improve;
};

#include "core/upb/reference/upb_91500_reference.inc"

// Both directories come from build definitions; SetUp skips when the real export is absent.
const std::filesystem::path kRealData = TARVIK_REALDATA_DIR;
const std::filesystem::path kKit = TARVIK_STARTKIT_DIR;

// The tolerance is 1e-9 of the expected magnitude, e.g. 2e-7 for an expected 200; an expected 0
// allows no difference at all.
void expect_relative(double value, double expected, const char* what) {
    EXPECT_NEAR(value, expected, 1e-9 * std::fabs(expected)) << what;
}

// The export loaded in mode 1 with the start kit's defaults, blank 5-45 and
// selection 60-140 marked, and the calculations of one drawing run.
class Zircon91500 : public ::testing::Test {
protected:
    // The order matters: decay constants before the defaults, defaults before the import, blank
    // statistics before the selection, and the chain run last, which must leave no message.
    void SetUp() override {
        const auto file = kRealData / "agilent_cps_2015_91500_spot9.csv";
        // TARVIK_SKIP_UNLESS_CI decides whether a missing export skips the test.
        if (!std::filesystem::exists(file)) TARVIK_SKIP_UNLESS_CI("no real exports at " + kRealData.string());
        store.Lambda_238 = 1e-10 * 1.55125;  // as start-up sets them
        store.Lambda_235 = 1e-10 * 9.8485;
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (kKit / "Tarvik-default-UPb.def").string()));
        ASSERT_EQ(store.Method, 1);
        ASSERT_TRUE(load(file));
        // The Hg box is ticked only when the defaults' Hg-correction setting reads 1.
        view.hg_ticked = store.setHg_corr.num() == 1.0;
        adopt_default_outlier_factor(store);
        mark(5, 45, 60, 140);
        ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
        ASSERT_TRUE(ui.messages().empty());
    }

    // Returns false when the CSV import fails; otherwise it clears Fresh_Load, as the zircon
    // fixture also does before marking.
    bool load(const std::filesystem::path& file) {
        NoPostLoadWindows windows;
        if (!Load_Data_CSV(store, ui, windows, file.string())) return false;
        store.Fresh_Load = 0;
        return true;
    }
    // Calc_Blank runs right after the blank is marked. Kept_Count starts as the whole selection,
    // so no slice counts as rejected. An ASSERT in this void helper returns from the helper alone.
    void mark(int blank_first, int blank_last, int first, int last) {
        testing::set_blank(store, blank_first, blank_last);
        ASSERT_TRUE(Calc_Blank(store, ui));
        testing::set_selection(store, first, last);
        store.Kept_Count = store.Sel_Count;
    }
    // Returns the 1-based column whose Iso_Name equals name, or 0 when none does; callers assert a
    // positive result.
    int column(const std::string& name) const {
        for (int i = 1; i <= store.Num_Iso; ++i)
            if (store.Iso_Name[i] == name) return i;
        return 0;
    }

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    testing::RecordingUPbView view;
    ScriptedUi ui;
};

TEST_F(Zircon91500, StartOfAblationRatioStatisticsAndAge) {
    EXPECT_EQ(store.Beam_Start, kBeamStart);
    // Each series is paired with its reference; SeriesInfo's mean, sd, err and median are member
    // pointers into the store.
    const std::pair<RatioSeries, SeriesReference> series[] = {
        {RatioSeries::S68, k68}, {RatioSeries::S75, k75}, {RatioSeries::S82, k82},
        {RatioSeries::SUTh, kUTh}, {RatioSeries::S76, k76}};
    for (const auto& [id, expected] : series) {
        const SeriesInfo& info = series_info(id);
        // The trace shows the series as its integer value.
        SCOPED_TRACE(static_cast<int>(id));
        expect_relative(*(store.*info.mean), expected.mean, "mean");
        expect_relative(*(store.*info.sd), expected.sd, "s.d.");
        expect_relative(*(store.*info.err), expected.err, "error");
        expect_relative(*(store.*info.median), expected.median, "median");
    }
    expect_relative(*store.Skew_68, k68.skew, "skewness 68");
    // The other skewnesses reach only their labels.
    EXPECT_EQ(view.caption(C::lblSkew5), format_number(k76.skew, "0.0"));
    EXPECT_EQ(view.caption(C::lblSkew3), format_number(k82.skew, "0.0"));
    expect_relative(*store.Max_68, kMax68, "max 68");
    expect_relative(*store.Min_68, kMin68, "min 68");
    expect_relative(*store.Max_76, kMax76, "max 76");
    expect_relative(*store.Min_76, kMin76, "min 76");
    expect_relative(*store.Age_68, kAge68, "age 68");
    // The age caption is a whole number; the 206/238 caption shows three decimals and its error
    // after a ± sign (U+00B1).
    EXPECT_EQ(view.caption(C::lblAge06_38), "1290");
    EXPECT_EQ(view.caption(C::lbl6_8), "0.221  \u00B1 0.010");
    EXPECT_EQ(view.caption(C::lbl235), "n. d.");
    EXPECT_EQ(view.caption(C::lblAver8), "n. d.");  // no Hg isotope in the export
}

TEST_F(Zircon91500, CountRatesDetectionLimitsAndErrorFactors) {
    // Only these six isotopes have a detection-limit label; the other reference columns skip the
    // caption check.
    const std::pair<const char*, UPbControl> lod_labels[] = {
        {"U238", C::lbl238LoD}, {"Th232", C::lbl232LoD}, {"Pb208", C::lbl208LoD},
        {"Pb207", C::lbl207LoD}, {"Pb206", C::lbl206LoD}, {"Pb204", C::lbl204LoD}};
    for (const ColumnReference& expected : kColumns) {
        SCOPED_TRACE(expected.name);
        const int c = column(expected.name);
        ASSERT_GT(c, 0);
        expect_relative(store.Sel_Mean_Cps[c].value(), expected.cps, "cps");
        expect_relative(store.Sel_SD_Cps[c].value(), expected.cps_sd, "cps s.d.");
        expect_relative(*detection_factor(store, c), expected.lod, "detection-limit factor");
        for (const auto& [name, label] : lod_labels)
            if (std::string(name) == expected.name) {
                // The caption is the factor rounded half to even (12.5 gives 12, 13.5 gives 14),
                // or >100 above 100.
                const long long whole = round_half_even(expected.lod).value();
                EXPECT_EQ(view.caption(label), whole > 100 ? ">100" : std::to_string(whole));
            }
    }
    for (const FactorReference& expected : kErrorFactors) {
        SCOPED_TRACE(static_cast<int>(expected.series));
        // Each factor is checked as a number and as its caption: one decimal followed by " x".
        expect_relative(*error_factor(store, series_info(expected.series)), expected.factor, "error factor");
        EXPECT_EQ(view.caption(series_info(expected.series).error_factor_label),
                  format_number(expected.factor, "0.0") + " x");
    }
}

TEST_F(Zircon91500, RegressionsToTheStartOfAblation) {
    // The regressions are computed with setTzero at 1, as the defaults leave it.
    ASSERT_EQ(store.setTzero.num(), 1.0);
    for (const LineReference& expected : kLines) {
        const SeriesInfo& info = series_info(expected.series);
        SCOPED_TRACE(static_cast<int>(expected.series));
        expect_relative(*(store.*info.slope), expected.slope, "slope");
        expect_relative(*(store.*info.inter), expected.inter, "intercept");
        expect_relative(*(store.*info.r), expected.r, "r");
        expect_relative(*(store.*info.t0), expected.t0, "zero-time value");
        expect_relative(*(store.*info.resid_sd), expected.resid_sd, "residual s.d.");
        expect_relative(*(store.*info.tz_err), expected.tz_err, "zero-time error");
    }
}

TEST_F(Zircon91500, OutlierTestRejectionAndRestore) {
    // Slices 60-140 inclusive are 81; the caption gives the flagged count over that number.
    EXPECT_EQ(view.caption(C::lblOM), std::to_string(kOutliers) + " / 81");
    // Kept so that it can be compared exactly after the restore.
    const OptDouble mean_before = store.Mean_68;

    ASSERT_TRUE(rejection_allowed(store));
    // Rejection shows only after the next chain run, as after a click.
    start_outlier_rejection(store, view);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));  // the redraw after the click
    EXPECT_EQ(store.Kept_Count, 81 - kOutliers);
    expect_relative(*store.Mean_68, kMean68AfterRejection, "mean after rejection");

    // Ending the rejection and redrawing brings back all 81 slices and the same mean, bit for bit.
    end_outlier_rejection(store, view);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    EXPECT_EQ(store.Kept_Count, 81);
    EXPECT_EQ(store.Mean_68, mean_before);
}

TEST_F(Zircon91500, RefinementByBothCriteria) {
    // Method 0 is checked against the RMS reference and method 1 against the skewness reference.
    for (const auto& [method, expected] : {std::pair{0, kRms}, std::pair{1, kSkewness}}) {
        SCOPED_TRACE(method);
        store.setBzzMethod = method;
        store.Zizz_Pending = false;
        // The refinement runs on a copy, so both criteria start from the same state and the
        // fixture store stays as loaded.
        auto copy = std::make_unique<DataStore>(store);
        const RefinementOutcome outcome = ziz_Manager_UP(*copy, view, ui, "10", 0);
        EXPECT_EQ(copy->Zizz_Range, expected.range);
        EXPECT_EQ(outcome.candidates, expected.candidates);
        ASSERT_TRUE(outcome.best);
        EXPECT_EQ(outcome.best->first, expected.first);
        EXPECT_EQ(outcome.best->last, expected.last);
        EXPECT_EQ(view.caption(C::lblImprove), std::to_string(expected.improve) + " %");
        EXPECT_EQ(view.caption(C::lblRMS68), format_number(expected.base_68, "0.0000"));
        EXPECT_EQ(view.caption(C::lblRMS75), format_number(expected.base_76, "0.0000"));
        // Until Accept the selection record holds 60-140.
        EXPECT_EQ(*copy->Sel_Start, 60);
        EXPECT_EQ(*copy->Sel_End, 140);
        // The comparison uses the fixture store, which the refinement never touched.
        testing::expect_search_equals_literal(store, expected.range);
    }
}

// Loads a second export into the same store, marks the same windows and reruns the chain. The
// quotient of the 206/238 means must lie within 5% of 0.1792 / 0.0537, about 3.337 ± 0.167.
TEST_F(Zircon91500, TheRoadGivesThe206Over238QuotientOf91500AndPlesovice) {
    const double mean_91500 = *store.Mean_68;
    ASSERT_TRUE(load(kRealData / "agilent_cps_2015_Plesovice_spot9.csv"));
    mark(5, 45, 60, 140);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    const double quotient = mean_91500 / *store.Mean_68;
    EXPECT_NEAR(quotient, 0.1792 / 0.0537, 0.05 * 0.1792 / 0.0537);
}

}  // namespace
}  // namespace tarvik
