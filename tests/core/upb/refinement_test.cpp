/*
 * Tests the refinement search, ziz_Manager_UP. It moves the start and end of the selection each by
 * up to the range in slices and scores every candidate interval. The score is RMS (setBzzMethod 0)
 * or skewness (1) on the 68 series and a second series picked by setBzzPlot. The Refinement
 * fixture builds counts from a seeded generator, and expect_search_equals_literal holds each
 * search to the literal evaluation. A range r gives (2r + 1)^2 candidates: 441 for 10, 101 x 101
 * for 50.
 */
#include "core/upb/refinement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/upb/literal_refinement.h"
#include "core/upb/refinement_checks.h"
#include "core/upb/upb_fixture.h"

namespace tarvik {
namespace {

using testing::UPbStatsTest;
using C = UPbControl;

// A range above a third of the selection is refused: 3 x 11 = 33 > 30. With unit 0 the text is a
// percentage of the selection: 10 % of 81 is 8.1, truncated to 8.
TEST(RefinementRange, FromTheRangeBoxAndItsUnit) {
    struct Case {
        const char* text;
        int unit;
        int sel_count;
        std::optional<int> range;
    };
    const Case cases[] = {
        {"10", 1, 30, 10},        // 3 x 10 is not above 30: 441 candidates
        {"11", 1, 30, std::nullopt},
        {"5", 0, 30, 1},          // 1.5 slices
        {"1", 0, 50, 1},          // 0.5 rounds down to 0 and is raised to 1
        {"10", 0, 81, 8},
        {"abc", 1, 30, 0},        // the centre alone
        {"-3", 1, 30, -1},        // no candidate
        {"2.7", 1, 30, 2},        // whole slices only
        {"1e300", 1, 30, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.unit == 0 ? " %" : " data"));
        EXPECT_EQ(refinement_range(c.text, c.unit, c.sel_count), c.range);
    }
}

TEST(RefinementCriteria, ApproximateNormalDistributionAndImprovementText) {
    for (double z = -6.0; z <= 6.0; z += 0.01)
        EXPECT_NEAR(approximate_normal_cdf(z), 0.5 * std::erfc(-z / std::sqrt(2.0)), 2e-5) << z;
    EXPECT_EQ(improvement_text(0.10, 0.06), "-8 %");
    EXPECT_EQ(improvement_text(0.5, 0.0), "-25 %");
}

// Ratios with counting-like scatter and a few wild slices, from a fixed seed.
class Refinement : public UPbStatsTest {
protected:
    // Each slice's four isotope counts take their own noise draws, and every 17th slice gets 206
    // Pb raised by 0.4, so some ratios are wild.
    void fill(int slices, std::uint64_t seed) {
        store.Num_Slices = slices;
        std::uint64_t state = seed;
        const auto noise = [&state] {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // The top 53 bits of the generator's state scaled by 2^-53 give a value in [0, 1);
            // subtracting 0.5 centres the noise on zero.
            return static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
        };
        for (int t = kFirstSignal; t <= slices; ++t) {
            const double u238 = 100000.0 * (1.0 + 0.02 * noise());
            store.Counts(t, kU238) = u238;
            store.Counts(t, kU235) = u238 / 137.818 * (1.0 + 0.03 * noise());
            store.Counts(t, kPb206) = 0.18 * u238 * (1.0 + 0.03 * noise() + (t % 17 == 0 ? 0.4 : 0.0));
            store.Counts(t, kPb207) = 1.86 * store.Counts(t, kU235) * (1.0 + 0.05 * noise());
        }
    }

    RefinementOutcome search(const std::string& range, int unit = 1) {
        return ziz_Manager_UP(store, view, ui, range, unit);
    }
};

// Both criteria with both second series, plus selections touching slice 1 and the last slice,
// where candidates reach the ends of the data.
TEST_F(Refinement, TheSearchEqualsTheLiteralEvaluationForBothCriteriaAndSeries) {
    struct Case {
        const char* name;
        int method, plot, first, last, range;
    };
    const Case cases[] = {
        {"RMS, 207/235", 0, 0, 20, 70, 6},
        {"RMS, 207/206", 0, 1, 20, 70, 6},
        {"Skewness, 207/235", 1, 0, 20, 70, 6},
        {"Skewness, 207/206", 1, 1, 20, 70, 6},
        {"starting at slice 1", 0, 0, 1, 40, 5},
        {"ending at the last slice", 1, 1, 60, 90, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fill(90, 7);
        set_blank(1, 2);
        store.setBzzMethod = c.method;
        store.setBzzPlot = c.plot;
        set_selection(c.first, c.last);
        EXPECT_TRUE(testing::expect_search_equals_literal(store, c.range).best);
    }
}

// Selections of a few hundred slices, where a candidate whose "RMS" passes
// the centre's stops summing early: the labels and the best stay those of
// the literal evaluation. Wild slices past the selection make the last
// candidate one that stops early; the store keeps its whole criteria.
TEST_F(Refinement, CandidatesThatStopSummingEarlyChangeNothingShownOrStored) {
    for (const int plot : {0, 1}) {
        SCOPED_TRACE(plot == 0 ? "207/235" : "207/206");
        SetUp();
        fill(420, 29);
        // Slices 401..420 lie past the selection and are made wild, so candidates ending there, up
        // to 400 + 12, score worst.
        for (int t = 401; t <= 420; ++t) {
            store.Counts(t, kPb206) *= 3.0;
            store.Counts(t, kPb207) *= 1.5;
        }
        set_blank(1, 2);
        store.setBzzMethod = 0;
        store.setBzzPlot = plot;
        set_selection(30, 400);
        constexpr int kRange = 12;
        testing::expect_search_equals_literal(store, kRange);

        auto searched = std::make_unique<DataStore>(store);
        ziz_Manager_UP(*searched, view, ui, std::to_string(kRange), 1);
        const SeriesInfo& second = series_info(plot == 0 ? RatioSeries::S75 : RatioSeries::S76);
        for (const auto& [stored, series] : {std::pair{searched->Zizi_Crit68, &series_info(RatioSeries::S68)},
                                             std::pair{searched->Zizi_Crit75, &second}}) {
            // The stored criteria are those of the last candidate, 42..412, computed whole even
            // where the search stopped summing early.
            const auto whole = testing::literal_criterion(*searched, *series, 30 + kRange, 400 + kRange, false);
            ASSERT_TRUE(stored && whole);
            EXPECT_NEAR(*stored, *whole, 1e-12 * *whole);
        }
    }
}

// Ratios that repeat every `period` slices give exactly equal criteria to
// an interval and to the interval shifted by the period. The candidates are
// scored on several threads; the search must still judge them in its own
// order, so that of tied candidates the first stays the best, and its
// labels are those of the serial literal evaluation.
TEST_F(Refinement, TiedCandidatesScoredInParallelKeepTheFirstAsInTheSerialSearch) {
    struct Case {
        int period;
        std::uint64_t seed;
        int range;
    };
    const Case cases[] = {{3, 4, 9}, {4, 9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        SetUp();
        fill(120, c.seed);
        // Copying counts from period slices back makes every ratio repeat with that period, so an
        // interval and its shift by the period score exactly alike.
        for (int t = kFirstSignal + c.period; t <= 120; ++t)
            for (int i : {kPb206, kPb207, kU235, kU238}) store.Counts(t, i) = store.Counts(t - c.period, i);
        set_blank(1, 2);
        store.setBzzMethod = 1;
        set_selection(40, 80);
        const RefinementOutcome outcome = testing::expect_search_equals_literal(store, c.range);
        ASSERT_TRUE(outcome.best);

        // The fixture holds the tie: the best's shifted twin, a later candidate, scores alike.
        const SliceRange twin{outcome.best->first + c.period, outcome.best->last + c.period};
        // The twin has to lie inside the candidate window, whose starts and ends reach at most
        // range past the selection's, for the tie to be among the candidates.
        ASSERT_LE(twin.first, 40 + c.range);
        ASSERT_LE(twin.last, 80 + c.range);
        auto scored = std::make_unique<DataStore>(store);
        testing::literal_refinement(*scored, c.range);
        for (RatioSeries series : {RatioSeries::S68, RatioSeries::S75}) {
            const SeriesInfo& info = series_info(series);
            const auto best = testing::literal_criterion(*scored, info, outcome.best->first, outcome.best->last, true);
            const auto shifted = testing::literal_criterion(*scored, info, twin.first, twin.last, true);
            ASSERT_TRUE(best && shifted);
            EXPECT_EQ(*best, *shifted);
        }
    }
}

TEST_F(Refinement, RangeAboveFiftyIsLimitedWithOneMessage) {
    fill(300, 11);
    set_blank(1, 2);
    set_selection(3, 300);
    // 60 is cut to 50 with one message, giving 101 x 101 candidates and a stored range of 50.
    const RefinementOutcome outcome = search("60");
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kRefinementLimited});
    EXPECT_EQ(outcome.candidates, 101 * 101);
    EXPECT_EQ(store.Zizz_Range, 50);
}

TEST_F(Refinement, TooShortIntervalIsRefusedAndChangesNothing) {
    fill(40, 3);
    set_blank(1, 2);
    // Slices 5..34 make a selection of 30, so 10 passes the third-of-selection rule and 11 does
    // not.
    set_selection(5, 34);
    view.captions[C::lblRMS68] = "old";
    const RefinementOutcome ten = search("10");
    EXPECT_FALSE(ten.refused);
    EXPECT_EQ(ten.candidates, 441);
    // Pending is cleared after the first search, so an unchanged flag after the refused one shows
    // the refusal did not set it.
    store.Zizz_Pending = false;
    ui = ScriptedUi{};
    view = testing::RecordingUPbView{};
    const RefinementOutcome eleven = search("11");
    EXPECT_TRUE(eleven.refused);
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kRefinementTooShort});
    // A refused search writes no label, not even over the "old" caption the view no longer holds.
    EXPECT_TRUE(view.captions.empty());
    EXPECT_FALSE(store.Zizz_Pending);
}

TEST_F(Refinement, NoCandidateBetterThanTheCentreShowsNo) {
    struct Case {
        const char* range;
        int candidates;  // the centre alone, or nothing
        double method;
        const char* explanation;
    };
    // "abc" yields range 0, the centre alone, and "-3" yields -1, no candidate; in neither case is
    // a best found.
    const Case cases[] = {{"abc", 1, 0, "reduction of residual error"}, {"-3", 0, 1, "reduction of skewness"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        SetUp();
        fill(60, 21);
        store.setBzzMethod = c.method;
        set_selection(10, 50);
        const RefinementOutcome outcome = search(c.range);
        EXPECT_EQ(outcome.candidates, c.candidates);
        EXPECT_FALSE(outcome.best);
        show_no_improvement(store, view);
        EXPECT_EQ(view.caption(C::lblImprove), "no");
        EXPECT_EQ(view.caption(C::lblExplain), c.explanation);
        EXPECT_TRUE(view.visible.at(C::lblExplain));
        EXPECT_FALSE(view.visible.at(C::lblBestLow));
    }
}

TEST_F(Refinement, UndefinedCandidatesAreSkippedSilently) {
    struct Case {
        const char* name;
        int method;
        int first, last;
        const char* range;
        int candidates;
    };
    // Three slices with range 1 give 9 candidates: starts 9..11 and ends 11..13. RMS skips only
    // 11..11, leaving 8. Skewness also skips 10..11 and 11..12, leaving 6.
    const Case cases[] = {
        {"constant ratios: s.d. 0", 0, 10, 40, "3", 0},
        {"three slices: one-slice candidates", 0, 10, 12, "1", 8},
        {"three slices under Skewness: two-slice candidates too", 1, 10, 12, "1", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fill(60, 5);
        if (c.candidates == 0)
            for (int t = 1; t <= 60; ++t) store.Counts(t, kPb206) = store.Counts(t, kPb207) = store.Counts(t, kU238);
        set_blank(1, 2);
        store.setBzzMethod = c.method;
        set_selection(c.first, c.last);
        const RefinementOutcome outcome = search(c.range);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(outcome.candidates, c.candidates);
        EXPECT_TRUE(store.Zizz_Pending);
        EXPECT_EQ(*store.Sel_Start, c.first);
        EXPECT_EQ(*store.Sel_End, c.last);
        expect_no_nan_or_infinity();
    }
}

TEST_F(Refinement, AnImprovedUpperBoundAloneLeavesTheLowerEmptyAndHidden) {
    // Calm ratios but for a wild last slice; the search may drop it and nothing else.
    fill(60, 9);
    for (int t = kFirstSignal; t <= 60; ++t) {
        // ((t * 7) % 5 - 2) runs over -2..2, giving a fixed scatter of at most 0.2 % with no noise
        // draws.
        store.Counts(t, kPb206) = 0.18 * store.Counts(t, kU238) * (1.0 + 0.001 * ((t * 7) % 5 - 2));
        store.Counts(t, kPb207) = 1.86 * store.Counts(t, kU235) * (1.0 + 0.001 * ((t * 3) % 5 - 2));
    }
    // Raising both Pb counts at slice 40, the selection's last slice, gives range 1 a reason to
    // drop that slice alone.
    store.Counts(40, kPb206) *= 1.3;
    store.Counts(40, kPb207) *= 1.3;
    set_blank(1, 2);
    set_selection(10, 40);
    store.setBzzMethod = 1;
    const RefinementOutcome outcome = search("1");
    ASSERT_TRUE(outcome.best);
    EXPECT_EQ(outcome.best->first, 10);
    EXPECT_EQ(outcome.best->last, 39);
    EXPECT_EQ(view.caption(C::lblBestLow), "");
    EXPECT_FALSE(view.visible.at(C::lblBestLow));
    EXPECT_EQ(view.caption(C::lblBestUpp), "39");
    EXPECT_TRUE(view.visible.at(C::lblBestUpp));
    EXPECT_EQ(view.caption(C::lblExplain), "reduction of skewness");
    // Until Accept the selection record holds the centre interval.
    EXPECT_EQ(*store.Sel_End, 40);
}

TEST_F(Refinement, WithoutU235TheSecondSeriesIs207Over206) {
    fill(60, 13);
    set_blank(1, 2);
    // With no 235 U position the second series is 207/206, and its criterion is what the lblRMS75
    // caption shows.
    store.Pos_U235 = 0;
    store.setBzzPlot = 0;
    set_selection(10, 50);
    search("3");
    // Clearing Pending lets calc_express_UP write its labels for the interval the search leaves.
    store.Zizz_Pending = false;
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    const auto expected = testing::literal_criterion(store, series_info(RatioSeries::S76), *store.Sel_Start,
                                                    *store.Sel_End, false);
    EXPECT_EQ(view.caption(C::lblRMS75), format_number(*expected, "0.0000"));
}

TEST_F(Refinement, ALoadDuringAPendingResultLetsTheNewFileFillItsLabels) {
    fill(60, 17);
    set_blank(1, 2);
    set_selection(10, 50);
    search("3");
    ASSERT_TRUE(store.Zizz_Pending);
    view.captions.clear();
    // The reset clears the pending result and the refinement start, so the next statistics fill
    // every label and draw the concordia once.
    Reset_UPb_Results(store);
    EXPECT_FALSE(store.Zizz_Pending);
    EXPECT_EQ(store.Zizz_Start, 0);
    ASSERT_TRUE(calc_express_UP(store, view, ui));
    EXPECT_NE(view.caption(C::lbl6_8), "(unset)");
    EXPECT_EQ(view.concordia_drawings, 1);
}

}  // namespace
}  // namespace tarvik
