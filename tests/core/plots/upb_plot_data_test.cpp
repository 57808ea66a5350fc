// What the ratio plot and the concordia diagram work out before they draw:
// the plot's own scale of a series, the segments of its curves by bin width,
// the start of the regression lines, whether a drawing runs to its end, and
// the points of the concordia in both projections, with the guards for
// series and axes that have no scale.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/plots/concordia_points.h"
#include "core/plots/upb_ratio_curves.h"
#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

// Columns 1 Pb206, 2 U238, 3 Pb207, 4 U235; no thorium.
class UPbPlotData : public ::testing::Test {
protected:
    void SetUp() override {
        s.Num_Iso = 4;
        s.Num_Slices = 200;
        s.Pos_Pb206 = 1;
        s.Pos_U238 = 2;
        s.Pos_Pb207 = 3;
        s.Pos_U235 = 4;
        for (int t = 1; t <= s.Num_Slices; ++t) set_slice(t, 100.0 + t % 7, 1000.0);
    }
    // The 206/238 quotient of slice t is num / den.
    void set_slice(int t, double num, double den) {
        s.Net_Counts(t, 1) = num;
        s.Net_Counts(t, 2) = den;
        s.Net_Counts(t, 3) = 10.0;
        s.Net_Counts(t, 4) = 5.0;
    }
    const SeriesInfo& s68 = series_info(RatioSeries::S68);

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& s = *store_;
};

TEST_F(UPbPlotData, TheScaleIsTheMeanAndSpreadOfTheSelectionsNonZeroQuotients) {
    testing::set_selection(s, 11, 14);
    set_slice(11, 100, 1000);
    set_slice(12, 200, 1000);
    set_slice(13, 0, 1000);  // a zero numerator takes no part
    set_slice(14, 300, 1000);
    const auto scale = ratio_curve_scale(s, s68);
    ASSERT_TRUE(scale);
    EXPECT_DOUBLE_EQ(scale->centre_value, 0.2);
    // Divided by Sel_Count - 1, not by the number of quotients less one.
    EXPECT_DOUBLE_EQ(scale->spread, std::sqrt((0.01 + 0 + 0.01) / 3));

    // No scale, so nothing drawn: a constant series, one without a quotient, an absent one.
    for (int t = 11; t <= 14; ++t) set_slice(t, 100, 1000);
    EXPECT_FALSE(ratio_curve_scale(s, s68));
    for (int t = 11; t <= 14; ++t) set_slice(t, 0, 1000);
    EXPECT_FALSE(ratio_curve_scale(s, s68));
    EXPECT_FALSE(ratio_curve_scale(s, series_info(RatioSeries::S82)));
}

TEST_F(UPbPlotData, BinsOfThreeJoinTheMeansOfConsecutiveBinsOfTheSelection) {
    testing::set_selection(s, 101, 130);
    const auto segments = ratio_curve_segments(s, s68, 3);
    std::vector<RatioSegment> raw_before, binned, raw_after;
    for (const RatioSegment& g : segments) {
        if (g.t2 <= 101)
            raw_before.push_back(g);
        else if (g.t2 - g.t1 == 3)
            binned.push_back(g);
        else
            raw_after.push_back(g);
    }
    ASSERT_EQ(raw_before.size(), 100u);  // slices 1..101
    EXPECT_EQ(raw_before.front().t1, 1);
    ASSERT_EQ(binned.size(), 9u);  // t = 104, 107, ..., 128
    EXPECT_EQ(binned.front().t1, 101);
    EXPECT_EQ(binned.front().t2, 104);
    EXPECT_EQ(binned.back().t1, 125);
    EXPECT_EQ(binned.back().t2, 128);
    const auto q = [this](int t) { return s.Net_Counts(t, 1) / s.Net_Counts(t, 2); };
    EXPECT_DOUBLE_EQ(binned.front().v1, (q(101) + q(102) + q(103)) / 3);
    EXPECT_DOUBLE_EQ(binned.back().v2, (q(128) + q(129) + q(130)) / 3);
    ASSERT_EQ(raw_after.size(), 71u);  // slices 129..200
    EXPECT_EQ(raw_after.front().t1, 129);
    EXPECT_EQ(raw_after.back().t2, 200);
}

TEST_F(UPbPlotData, SegmentsTouchingSmallValuesAreLeftOutByTheThresholdOfTheirRun) {
    testing::set_selection(s, 101, 130);
    set_slice(50, 0.005, 1000);   // before the selection
    set_slice(110, 0.005, 1000);  // inside: t - 1 of the bin boundary at 110
    set_slice(150, 0.005, 1000);  // after
    const auto has = [](const std::vector<RatioSegment>& segments, double t1, double t2) {
        for (const RatioSegment& g : segments)
            if (g.t1 == t1 && g.t2 == t2) return true;
        return false;
    };
    const auto single = ratio_curve_segments(s, s68, 1);
    for (int t : {50, 110, 150}) {
        EXPECT_FALSE(has(single, t - 1, t)) << t;
        EXPECT_FALSE(has(single, t, t + 1)) << t;
    }
    const auto pairs = ratio_curve_segments(s, s68, 2);
    EXPECT_FALSE(has(pairs, 49, 50));
    EXPECT_TRUE(has(pairs, 109, 111));  // above 0 is enough inside the selection
    EXPECT_TRUE(has(pairs, 149, 150));  // and after it
}

TEST_F(UPbPlotData, ABinReadsNoSlicePastTheDataAndNoQuotientWithAZeroDenominator) {
    testing::set_selection(s, 190, 199);
    const auto q = [this](int t) { return s.Net_Counts(t, 1) / s.Net_Counts(t, 2); };
    s.Net_Counts(199, 2) = 0;  // the last bin 198..201 holds a zero denominator and runs past slice 200
    auto segments = ratio_curve_segments(s, s68, 4);
    // t = 194 and 198; at 198 the four values of slices 197 and 198 are above 0.
    ASSERT_GE(segments.size(), 2u);
    const RatioSegment last = [&] {
        for (const RatioSegment& g : segments)
            if (g.t2 == 198) return g;
        return RatioSegment{};
    }();
    EXPECT_EQ(last.t1, 194);
    EXPECT_DOUBLE_EQ(last.v2, (q(198) + q(200)) / 2);
    for (const RatioSegment& g : segments) EXPECT_TRUE(std::isfinite(g.v1) && std::isfinite(g.v2));
}

TEST_F(UPbPlotData, ADrawingStopsBeforeItsEndOnlyWhenItWantsCurvesWhileABoundIsUnset) {
    struct Case {
        const char* what;
        OptInt sel_start, sel_end, blank_start;
        int sel_count, beam_start;
        bool wanted, stops;
    };
    const Case cases[] = {
        {"nothing marked", {}, {}, {}, 0, 0, true, true},
        {"all marked", 50, 190, 5, 141, 0, true, false},
        {"all marked, three slices", 50, 52, 5, 3, 0, false, false},
        {"start of ablation two before the end", 50, 90, 5, 41, 88, false, false},
        {"only the end", {}, 90, {}, 91, 0, true, true},
        {"only the start, a negative count", 50, {}, {}, -49, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Sel_Start = c.sel_start;
        s.Sel_End = c.sel_end;
        s.Blank_Start = c.blank_start;
        s.Blank_End = c.blank_start ? OptInt(40) : OptInt();
        s.Sel_Count = c.sel_count;
        s.Beam_Start = c.beam_start;
        EXPECT_EQ(ratio_curves_wanted(s), c.wanted);
        EXPECT_EQ(ratio_plot_stops_early(s), c.stops);
    }
}

TEST_F(UPbPlotData, TheRegressionLinesStartAtTheZeroTimeOfTheSettings) {
    testing::set_selection(s, 50, 190);
    s.Beam_Start = 46;
    s.setDelay = 2.5;
    const std::pair<double, double> cases[] = {{0, 50}, {1, 46}, {2, 48.5}, {3, 50}, {-1, 50}};
    for (const auto& [tzero, slice] : cases) {
        s.setTzero = tzero;
        EXPECT_DOUBLE_EQ(regression_start_slice(s), slice) << tzero;
    }
}

class ConcordiaPoints : public UPbPlotData {
protected:
    void SetUp() override {
        UPbPlotData::SetUp();
        testing::set_selection(s, 1, 10);
        for (int t = 1; t <= 10; ++t) {
            s.Ratio_68[t] = 0.17 + 0.001 * t;
            s.Ratio_75[t] = 1.8 + 0.01 * t;
            s.Ratio_76[t] = 0.075 - 0.0001 * t;
        }
        s.Min_68 = 0.171, s.Max_68 = 0.18, s.Min_75 = 1.81, s.Max_75 = 1.9, s.Min_76 = 0.074, s.Max_76 = 0.0749;
    }
    static constexpr double W = 2535, H = 2535;
};

TEST_F(ConcordiaPoints, TheExtremesLieOnTheEdgesOfTheCentralEightyPercent) {
    const auto wetherill = concordia_points(s, 1, W, H);
    ASSERT_EQ(wetherill.size(), 10u);
    EXPECT_NEAR(wetherill.front().x, 0.1 * W, 1e-9);
    EXPECT_NEAR(wetherill.front().y, 0.9 * H, 1e-9);
    EXPECT_NEAR(wetherill.back().x, 0.9 * W, 1e-9);
    EXPECT_NEAR(wetherill.back().y, 0.1 * H, 1e-9);

    s.setConcordia = 1;
    const auto tw = concordia_points(s, 1, W, H);
    // The largest 206/238, the smallest 238/206, lies on the left.
    EXPECT_NEAR(tw.back().x, 0.1 * W, 1e-9);
    EXPECT_NEAR(tw.front().x, 0.9 * W, 1e-9);
    EXPECT_NEAR(tw.back().y, 0.9 * H, 1e-9);  // the smallest 207/206 at the bottom
}

TEST_F(ConcordiaPoints, BinsAverageTheirSlicesAndOnlySingleSlicesMarkOutliers) {
    s.Outlier_Flag[1] = 1;
    s.Outlier_Flag[4] = 2;
    EXPECT_EQ(concordia_points(s, 3, W, H).size(), 3u);
    EXPECT_EQ(concordia_points(s, 4, W, H).size(), 2u);
    s.setConcordia = 1;
    const auto bins = concordia_points(s, 2, W, H);
    ASSERT_EQ(bins.size(), 5u);
    // The x of a bin is the mean of its slices' 238/206, not the inverse of their mean 206/238.
    const double mean_238_206 = (1 / s.Ratio_68[1] + 1 / s.Ratio_68[2]) / 2;
    EXPECT_DOUBLE_EQ(bins[0].x, 0.1 * W + 0.8 * W * (mean_238_206 - 1 / 0.18) / (1 / 0.171 - 1 / 0.18));
    for (const ConcordiaPoint& p : bins) EXPECT_FALSE(p.outlier_mark);
    const auto singles = concordia_points(s, 1, W, H);
    EXPECT_TRUE(singles[0].outlier_mark);
    EXPECT_FALSE(singles[1].outlier_mark);
    EXPECT_TRUE(singles[3].outlier_mark);

    testing::set_selection(s, 1, 3);
    EXPECT_TRUE(concordia_points(s, 4, W, H).empty());
}

TEST_F(ConcordiaPoints, AnAxisWithoutARangePutsThePointsInItsMiddle) {
    s.Min_75 = s.Max_75 = 1.85;
    for (const ConcordiaPoint& p : concordia_points(s, 1, W, H)) {
        EXPECT_DOUBLE_EQ(p.x, 0.5 * W);
        EXPECT_TRUE(std::isfinite(p.y));
    }
    // Tera-Wasserburg with a 206/238 extreme of 0: no finite axis end.
    s.setConcordia = 1;
    s.Min_68 = 0.0;
    s.Ratio_68[5] = 0.0;
    const auto points = concordia_points(s, 1, W, H);
    EXPECT_EQ(points.size(), 9u);  // the slice without a 238/206 is left out
    for (const ConcordiaPoint& p : points) EXPECT_DOUBLE_EQ(p.x, 0.5 * W);

    // Nothing before the statistics or without the interval.
    s.Min_68.reset();
    EXPECT_TRUE(concordia_points(s, 1, W, H).empty());
}

}  // namespace
}  // namespace tarvik
