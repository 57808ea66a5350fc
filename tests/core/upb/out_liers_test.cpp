/*
 * Tests the outlier step and the controls around it. Out_Liers marks a value of a tested series
 * when it lies more than OL_Factor standard deviations from the series' mean, or from its line in
 * Tzero mode. It draws a tick for each such value and writes "outlier slices / kept slices" into
 * lblOM. With Reject_Outliers set, it also stores per-slice flags and lowers Kept_Count. The
 * fixture keeps every value at its mean, so only the values a test moves can be outliers.
 */
#include "core/upb/out_liers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/upb/calc_express_up.h"
#include "core/upb/stats_origin.h"
#include "core/upb/upb_fixture.h"

namespace tarvik {
namespace {

using testing::UPbStatsTest;
using C = UPbControl;

// 120 selected slices (11..130) whose 68 and 76 series sit at their means
// but for the slices a test moves; mean 1 and s.d. 0.5 for every series.
class OutLiers : public UPbStatsTest {
protected:
    void SetUp() override {
        UPbStatsTest::SetUp();
        // Slices 131..200 lie outside the selection, so a value there is never tested; Kept_Count
        // is set by hand to match the 120 selected slices.
        store.Num_Slices = 200;
        set_selection(11, 130);
        store.Kept_Count = 120;
        store.OL_Factor = 2.0;
        // setAver 0 tests against the means; the EdgeCases test shows 1 reading the regression
        // lines and any other value testing nothing.
        store.setAver = 0;
        for (const SeriesInfo& series : kSeriesTable) {
            (store.*series.values).fill(1.0);
            store.*series.mean = 1.0;
            store.*series.sd = 0.5;
            store.*series.outlier_test = 1;
        }
    }
    // Writes one slice of one series through the member pointer in kSeriesTable, so a test can
    // move a single value off its mean.
    void set_value(RatioSeries series, int t, double v) { (store.*series_info(series).values)[t] = v; }
};

// Ticks go one per outlying value and the count one per slice: four ticks here but "2 / 120". A
// first call without rejection leaves the flags and Kept_Count alone.
TEST_F(OutLiers, ShowsAndCountsWithoutRejectingThenKeepsTheFlagsWhileRejecting) {
    set_value(RatioSeries::S68, 20, 2.0);        // |1 - 2| = 2 x 0.5: equal is not an outlier
    set_value(RatioSeries::S68, 30, 2.0000001);  // just beyond
    for (RatioSeries s : {RatioSeries::S68, RatioSeries::S82, RatioSeries::S76}) set_value(s, 40, -5.0);
    Out_Liers(store, view);
    // Slice 30 (just beyond 2 x 0.5) and slice 40 are the two outlier slices; slice 20, exactly at
    // the factor, is not.
    EXPECT_EQ(view.caption(C::lblOM), "2 / 120");
    EXPECT_EQ(store.Outlier_Count, 2);
    EXPECT_EQ(store.Kept_Count, 120);
    for (int t = 0; t <= kMaxSlices; ++t) ASSERT_EQ(store.Outlier_Flag[t], 0);
    // Three ticks of three series at slice 40, one at 30; slice by slice, series in block order.
    const std::vector<std::pair<int, RatioSeries>> ticks = {
        {30, RatioSeries::S68}, {40, RatioSeries::S68}, {40, RatioSeries::S82}, {40, RatioSeries::S76}};
    EXPECT_EQ(view.ticks, ticks);

    store.Reject_Outliers = true;
    view.ticks.clear();
    Out_Liers(store, view);
    // The flag holds how many series were outlying at that slice: three at slice 40, one at slice
    // 30; 120 - 2 slices leaves 118 kept.
    EXPECT_EQ(store.Outlier_Flag[40], 3);
    EXPECT_EQ(store.Outlier_Flag[30], 1);
    EXPECT_EQ(store.Kept_Count, 118);

    // A second call while the rejection is in force changes nothing, whatever the factor now.
    store.OL_Factor = 1.0;
    view.ticks.clear();
    // With the rejection in force, nothing is tested again, so lowering the factor to 1.0 neither
    // draws ticks nor changes the count.
    Out_Liers(store, view);
    EXPECT_TRUE(view.ticks.empty());
    EXPECT_EQ(store.Kept_Count, 118);
    EXPECT_EQ(store.Outlier_Flag[40], 3);
}

TEST_F(OutLiers, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(DataStore&, testing::RecordingUPbView&)> arrange;
        std::string om;
        int ticks;
    };
    const Case cases[] = {
        {"no series switched on", [](DataStore&, testing::RecordingUPbView& v) {
             for (bool& ticked : v.ticked_series) ticked = false;
         }, "0 / 120", 0},
        {"every setting 0", [](DataStore& s, testing::RecordingUPbView&) {
             for (const SeriesInfo& series : kSeriesTable) s.*series.outlier_test = 0;
         }, "0 / 120", 0},
        {"no factor accepted yet: no count, as no test has run",
         [](DataStore& s, testing::RecordingUPbView&) { s.OL_Factor.reset(); }, "", 0},
        {"absent series never tested", [](DataStore& s, testing::RecordingUPbView&) {
             s.Pos_U235 = 0;
             s.Pos_Th232 = 0;
         }, "1 / 120", 2},
        {"Tzero mode reads the lines", [](DataStore& s, testing::RecordingUPbView&) {
             s.setAver = 1;
             for (const SeriesInfo& series : kSeriesTable) {
                 s.*series.slope = 0.0;
                 s.*series.inter = 1.0;
                 s.*series.resid_sd = 0.5;
             }
             // Slope 0 and intercept 1 put every line at 1, where the values sit. Moving the 68
             // line to -4 puts 119 of its values 5 away, beyond 2 x 0.5, while slice 40 (-5) is
             // exactly 1 away. That gives 119 ticks, and the other series at slice 40 make up the
             // rest of the 123. Every slice has an outlier, so the count reads 120 / 120.
             s.LR68_Inter = -4.0;  // every 68 value but slice 40 (just k s away) lies off this line
         }, "120 / 120", 123},
        {"another setAver tests nothing", [](DataStore& s, testing::RecordingUPbView&) { s.setAver = 2; },
         "0 / 120", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again, and the view is replaced, so that each case starts from the fixture's
        // store and switches rather than from the previous case's changes.
        SetUp();
        view = testing::RecordingUPbView{};
        // Every series is moved to -5 at slice 40 before the case's arrangement, so a case that
        // still tests anything finds that slice.
        for (const SeriesInfo& series : kSeriesTable) set_value(series.id, 40, -5.0);
        c.arrange(store, view);
        Out_Liers(store, view);
        EXPECT_EQ(view.caption(C::lblOM), c.om);
        EXPECT_EQ(static_cast<int>(view.ticks.size()), c.ticks);
    }
}

// With the show switch off, no value is tested. Flags from an earlier interval are cleared,
// Kept_Count stays at the selection's size and the lblOM caption is left as it was.
TEST_F(OutLiers, WithShowClearNothingIsTestedAndTheFlagsAreCleared) {
    store.Reject_Outliers = true;
    store.Outlier_Flag[5] = 2;  // an earlier interval's flag
    store.Outlier_Flag[20] = 1;
    view.show_outliers = false;
    view.captions[C::lblOM] = "7 / 120";
    set_value(RatioSeries::S68, 40, -5.0);
    Out_Liers(store, view);
    EXPECT_EQ(store.Kept_Count, 120);
    EXPECT_EQ(store.Outlier_Flag[5], 0);
    EXPECT_EQ(store.Outlier_Flag[20], 0);
    EXPECT_TRUE(view.ticks.empty());
    EXPECT_EQ(view.caption(C::lblOM), "7 / 120");
}

TEST_F(OutLiers, EndingARejectionClearsEveryFlagAndRestoresTheCaptions) {
    set_value(RatioSeries::S68, 40, -5.0);
    // Starting the rejection rejects the one outlying slice (120 - 1 = 119) and switches the
    // captions to their rejection wording.
    start_outlier_rejection(store, view);
    EXPECT_EQ(view.caption(C::cmdReject), "Restore rejection");
    EXPECT_EQ(view.caption(C::lblReject), "Rejected:");
    EXPECT_TRUE(view.bold.at(C::lblOM));
    EXPECT_EQ(store.Kept_Count, 119);
    store.Outlier_Flag[150] = 1;  // beyond the interval, from an earlier one

    // Ending the rejection clears every flag, including slice 150's outside the interval, and
    // restores Kept_Count and the captions.
    end_outlier_rejection(store, view);
    EXPECT_EQ(view.caption(C::cmdReject), "Reject outliers");
    EXPECT_EQ(view.caption(C::lblReject), "No. of outliers:");
    EXPECT_FALSE(view.bold.at(C::lblOM));
    EXPECT_FALSE(view.bold.at(C::lblReject));
    EXPECT_FALSE(store.Reject_Outliers);
    EXPECT_EQ(store.Kept_Count, 120);
    for (int t = 0; t <= kMaxSlices; ++t) ASSERT_EQ(store.Outlier_Flag[t], 0);
}

// A factor below 1 is refused with one message and the previous factor stays: "1" is accepted and
// "0.999" refused. "2,5" is accepted and leaves 2 in force, and leading spaces are skipped.
// adopt_default_outlier_factor takes setOL_SD only when it is at least 1.
TEST_F(OutLiers, TheFactorInForceIsTheLastAcceptedOne) {
    struct Case {
        const char* text;
        bool accepted;
        double in_force;
    };
    const Case cases[] = {{"0.5", false, 2.0}, {"7", true, 7.0}, {"2,5", true, 2.0}, {"", false, 2.0},
                          {"  3.5", true, 3.5}, {"abc", false, 3.5}, {"1", true, 1.0}, {"0.999", false, 1.0}};
    store.OL_Factor = 2.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui = ScriptedUi{};
        EXPECT_EQ(accept_outlier_factor(store, ui, c.text), c.accepted);
        EXPECT_EQ(store.OL_Factor, c.in_force);
        EXPECT_EQ(ui.message_texts(),
                  c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kOutlierFactorTooLow});
    }
    store.OL_Factor.reset();
    store.setOL_SD = 0.5;
    adopt_default_outlier_factor(store);
    EXPECT_FALSE(store.OL_Factor.has_value());
    store.setOL_SD = 3;
    adopt_default_outlier_factor(store);
    EXPECT_EQ(store.OL_Factor, 3.0);
}

// The button needs statistics from calc_express_UP on an interval with a blank marked; clearing
// Blank_End afterwards withdraws the permission.
TEST_F(OutLiers, TheRejectionButtonActsOnlyOnCurrentStatisticsOfMarkedIntervals) {
    EXPECT_FALSE(rejection_allowed(store));  // nothing computed yet
    set_blank(1, 2);
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_TRUE(rejection_allowed(store));
    store.Blank_End.reset();
    EXPECT_FALSE(rejection_allowed(store));
}

}  // namespace
}  // namespace tarvik
