/*
 * Tests the U-Pb regression of each ratio series against slice number. A first test checks the
 * line-fit helpers (RunningCorrelation, fit_line, ResidualSquares) against certified Norris
 * reference values. The later tests use a fixture, built on UPbStatsTest, that writes ratio values
 * straight into the store, sets Num_Slices and a selection, and calls Lin_Regr_UP. They then check
 * the stored slope, r, intercept, zero-time value and error, and the view captions. A message box
 * is expected only when a result is not finite.
 */
#include "core/upb/lin_regr_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/line_fit.h"
#include "core/upb/upb_fixture.h"

namespace tarvik {
namespace {

using testing::UPbStatsTest;
using C = UPbControl;

// NIST StRD "Norris" (../shared/reference): certified values of y = B0 + B1 x.
TEST(LineFit, CertifiedValuesOfTheNorrisData) {
    // The reference file lies outside the test tree; when it is absent the test is skipped, except
    // under CI.
    const std::filesystem::path file = std::filesystem::path(TARVIK_SOURCE_DIR) / "../shared/reference/nist-strd-norris.csv";
    std::ifstream in(file);
    if (!in) TARVIK_SKIP_UNLESS_CI("no reference data at " + file.string());
    std::string line;
    // The header line is read and discarded before the data rows.
    std::getline(in, line);  // "y,x"
    std::vector<std::pair<double, double>> points;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double y = 0.0, x = 0.0;
        char comma = 0;
        // The file gives y before x, but the points are stored as (x, y); rows that do not parse
        // as number, comma, number are dropped.
        if (fields >> y >> comma >> x) points.emplace_back(x, y);
    }
    // The count guards against a partly read file, since a short file would still fit a line.
    ASSERT_EQ(points.size(), 36u);

    RunningCorrelation pairs;
    for (const auto& [x, y] : points) pairs.add(x, y);
    const auto fit = fit_line(pairs);
    ASSERT_TRUE(fit && fit->r);
    ResidualSquares residuals(*fit);
    for (const auto& [x, y] : points) residuals.add(x, y);
    // The residual s.d. divides by n - 2 = 34, the two fitted parameters taken off the 36 points.
    const double residual_sd = std::sqrt(residuals.sum() / (points.size() - 2));

    const auto expect_relative = [](double value, double certified) {
        // The tolerance scales with the certified value, so the check is relative at 1e-9.
        EXPECT_NEAR(value, certified, 1e-9 * std::fabs(certified));
    };
    expect_relative(fit->slope, 1.00211681802045);
    expect_relative(fit->intercept, -0.262323073774029);
    expect_relative(residual_sd, 0.884796396144373);
    // r is squared here because the certified value is R squared.
    expect_relative(*fit->r * *fit->r, 0.999993745883712);
}

class LinRegrUP : public UPbStatsTest {
protected:
    // Ratio series written straight into the store, as the statistics leave them.
    void set_series(RatioSeries series, int first, const std::vector<double>& values) {
        // series_info gives a member pointer to the store's array for the series, so values[k]
        // lands on slice first + k.
        for (std::size_t k = 0; k < values.size(); ++k)
            (store.*series_info(series).values)[first + static_cast<int>(k)] = values[k];
    }
    static std::vector<double> noisy_line(int n, double a, double b, int first) {
        std::vector<double> v;
        // The noise (k*7)%5 - 2 cycles through -2, 0, 2, -1, 1 (times 0.001), so over every five
        // slices it sums to zero.
        for (int k = 0; k < n; ++k) v.push_back(a + b * (first + k) + 0.001 * ((k * 7) % 5 - 2));
        return v;
    }
};

// A selection of only two slices leaves both the stored slope and the caption as they were.
TEST_F(LinRegrUP, TwoSelectedSlicesChangeNothing) {
    store.LR68_Slope = 5.0;
    view.captions[C::lblLR1b] = "old";
    set_selection(10, 11);
    Lin_Regr_UP(store, view, ui);
    EXPECT_EQ(store.LR68_Slope, 5.0);
    EXPECT_EQ(view.caption(C::lblLR1b), "old");
}

TEST_F(LinRegrUP, FlaggedSlicesAreLeftOutAndTheInterceptBelongsToSliceZero) {
    store.Num_Slices = 200;
    const std::vector<double> early = noisy_line(50, 0.2, 0.001, 1);
    set_series(RatioSeries::S68, 1, early);
    set_selection(1, 50);
    Lin_Regr_UP(store, view, ui);
    const double slope = *store.LR68_Slope, r = *store.LR68_R, inter = *store.LR68_Inter;

    // The same values on slices 101..150: same slope and r, another intercept.
    set_series(RatioSeries::S68, 101, early);
    set_selection(101, 150);
    Lin_Regr_UP(store, view, ui);
    EXPECT_NEAR(*store.LR68_Slope, slope, 1e-12);
    EXPECT_NEAR(*store.LR68_R, r, 1e-12);
    // x is the slice number, so moving the same values 100 slices later keeps the slope and lowers
    // the intercept by 100 × slope.
    EXPECT_NEAR(*store.LR68_Inter, inter - 100.0 * slope, 1e-12);

    // A wild slice flagged as an outlier does not count.
    (store.Ratio_68)[120] = 50.0;
    store.Outlier_Flag[120] = 1;
    Lin_Regr_UP(store, view, ui);
    RunningCorrelation pairs;
    for (int t = 101; t <= 150; ++t)
        if (t != 120) pairs.add(t, store.Ratio_68[t]);
    // The expected line is fitted here from the same slices with slice 120 left out.
    EXPECT_NEAR(*store.LR68_Slope, fit_line(pairs)->slope, 1e-15);
    EXPECT_NEAR(*store.LR68_R, *pairs.r(), 1e-12);
}

TEST_F(LinRegrUP, ZeroTimeErrorsAndLabelsBySetTzeroAndSetErr) {
    store.Num_Slices = 100;
    set_series(RatioSeries::S68, 21, noisy_line(40, 0.15, 0.0005, 21));
    set_selection(21, 60);
    store.Beam_Start = 12;
    store.setDelay = 2.5;
    store.setErr_times = 2;
    struct Case {
        double tzero, err;
        double x0;       // where the line is read
        double factor;   // the error over the residual s.d.
        bool relative;
    };
    // Each case pairs setTzero with the x at which t0 is read (Sel_Start 21, Beam_Start 12, or
    // Beam_Start + setDelay = 14.5) and with a factor on the residual s.d. Some cases use 2 =
    // setErr_times, others 2 / sqrt(39); the relative cases give a percentage of t0.
    const Case cases[] = {
        {0, 0, 21, 2.0, false},   {1, 2, 12, 2.0 / std::sqrt(39.0), false}, {2, 1, 14.5, 2.0, true},
        {7, 3, 21, 2.0 / std::sqrt(39.0), true},  // another zero time reads the line at Sel_Start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tzero);
        store.setTzero = c.tzero;
        store.setErr = c.err;
        Lin_Regr_UP(store, view, ui);
        const double t0 = *store.LR68_Inter + *store.LR68_Slope * c.x0;
        EXPECT_NEAR(*store.LR68_T0, t0, 1e-15);
        double squares = 0.0;
        for (int t = 21; t <= 60; ++t) {
            const double d = store.Ratio_68[t] - (*store.LR68_Inter + t * *store.LR68_Slope);
            squares += d * d;
        }
        // 40 slices are selected, so the squares are divided by 39.
        const double s = std::sqrt(squares / 39.0);
        EXPECT_NEAR(*store.Resid_SD_68, s, 1e-15);
        // For example, in a relative case the error is s × factor / t0 × 100, a percentage of the
        // zero-time value.
        const double error = c.relative ? s * c.factor / t0 * 100.0 : s * c.factor;
        EXPECT_NEAR(*store.Tz_Err_68, error, 1e-12 * error);
        EXPECT_EQ(view.caption(C::lblTz6_8),
                  format_number(t0, "0.000") + "  \u00B1 " + format_number(error, "0.000"));
        EXPECT_EQ(view.caption(C::lblLR1b), format_number(*store.LR68_Slope, "0.000"));
    }
    // With no start of ablation found, the zero-time value at Beam_Start 0 is the intercept.
    store.Beam_Start = 0;
    store.setTzero = 1;
    Lin_Regr_UP(store, view, ui);
    EXPECT_EQ(*store.LR68_T0, *store.LR68_Inter);
    // Another error kind keeps the zero-time errors.
    const OptDouble kept = store.Tz_Err_68;
    // setErr 4 is none of the kinds in the table, so Tz_Err_68 must be left untouched.
    store.setErr = 4;
    Lin_Regr_UP(store, view, ui);
    EXPECT_EQ(store.Tz_Err_68, kept);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LinRegrUP, DegenerateSeriesAreNotComputedWithoutAMessage) {
    store.Num_Slices = 100;
    set_selection(1, 50);
    store.setErr = 1;
    // Two kept slices: r of +-1, no scatter.
    for (int t = 3; t <= 50; ++t) store.Outlier_Flag[t] = 1;
    set_series(RatioSeries::S68, 1, {0.2, 0.3});
    set_series(RatioSeries::S76, 1, {0.08, 0.07});
    Lin_Regr_UP(store, view, ui);
    // Two points lie exactly on their line, so r is +1 for the rising 6/8 series and -1 for the
    // falling 7/6 one.
    EXPECT_NEAR(*store.LR68_R, 1.0, 1e-15);
    EXPECT_NEAR(*store.LR76_R, -1.0, 1e-15);
    EXPECT_EQ(view.caption(C::lblLR5r), "-1.000");
    EXPECT_NEAR(*store.Resid_SD_68, 0.0, 1e-15);
    EXPECT_NEAR(*store.Tz_Err_68, 0.0, 1e-12);

    // One kept slice: not computed.
    store.Outlier_Flag[2] = 1;
    Lin_Regr_UP(store, view, ui);
    EXPECT_FALSE(store.LR68_Slope.has_value());
    EXPECT_FALSE(store.LR68_T0.has_value());
    EXPECT_FALSE(store.Tz_Err_68.has_value());
    EXPECT_EQ(view.caption(C::lblTz6_8), "---");
    EXPECT_EQ(view.caption(C::lblLR1b), "---");

    // A constant series (all clipped to 0.01 / 0.01): r undefined, the line still stored.
    store.Outlier_Flag.fill(0);
    set_series(RatioSeries::S68, 1, std::vector<double>(50, 1.0));
    Lin_Regr_UP(store, view, ui);
    EXPECT_FALSE(store.LR68_R.has_value());
    EXPECT_EQ(view.caption(C::lblLR1r), "---");
    EXPECT_EQ(*store.LR68_Slope, 0.0);
    // 50 equal values of 1.0 give slope 0 and intercept 1 with no scatter, but r is undefined
    // because y has no variance.
    EXPECT_EQ(*store.LR68_Inter, 1.0);
    EXPECT_EQ(*store.Resid_SD_68, 0.0);

    // A near-constant series 1 + 1e-9 i: raw sums cancel, centred ones keep r.
    std::vector<double> tiny;
    // The steps of 1e-9 are far below the size of 1.0, so only sums taken about the mean keep r
    // near 1.
    for (int i = 1; i <= 50; ++i) tiny.push_back(1.0 + 1e-9 * i);
    set_series(RatioSeries::S68, 1, tiny);
    Lin_Regr_UP(store, view, ui);
    EXPECT_NEAR(*store.LR68_R, 1.0, 1e-6);
    EXPECT_NEAR(*store.LR68_Slope, 1e-9, 1e-15);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LinRegrUP, AbsentSeriesAreSkippedAndTheOthersComputed) {
    store.Num_Slices = 100;
    set_selection(1, 50);
    // Position 0 marks Th232 and U235 as absent, so their series are skipped and show "(unset)".
    // The Tz_Err_82 preset to 3.0 must survive this.
    store.Pos_Th232 = 0;
    store.Pos_U235 = 0;
    store.setErr = 1;  // relative to a zero-time value of 0 for a series never regressed
    set_series(RatioSeries::S76, 1, noisy_line(50, 0.07, 0.0001, 1));
    store.LR082_T0 = 0.0;
    store.Tz_Err_82 = 3.0;
    Lin_Regr_UP(store, view, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(view.caption(C::lblTz8_2), "(unset)");
    EXPECT_EQ(view.caption(C::lblTz38_2), "(unset)");
    EXPECT_EQ(view.caption(C::lblTz7_5), "(unset)");
    EXPECT_EQ(store.Tz_Err_82, 3.0);
    EXPECT_NE(view.caption(C::lblTz7_6), "(unset)");
    EXPECT_TRUE(store.Tz_Err_76.has_value());
    expect_no_nan_or_infinity();
}

TEST_F(LinRegrUP, AResultThatIsNotFiniteShowsTheFailureOnceAndTheOthersGoOn) {
    store.Num_Slices = 100;
    set_selection(1, 50);
    // Fifty values of 1e308 overflow the range of a double when summed. The 6/8 and 8/2 results
    // are therefore not finite, yet only one message is expected, and 7/6 is still computed.
    std::vector<double> huge(50, 1e308);
    huge[10] = -1e308;
    set_series(RatioSeries::S68, 1, huge);
    set_series(RatioSeries::S82, 1, huge);
    set_series(RatioSeries::S76, 1, noisy_line(50, 0.07, 0.0001, 1));
    Lin_Regr_UP(store, view, ui);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
    EXPECT_FALSE(store.LR68_Slope.has_value());
    EXPECT_TRUE(store.LR76_Slope.has_value());
    expect_no_nan_or_infinity();
}

}  // namespace
}  // namespace tarvik
