/*
 * Checks the refinement search against the literal evaluation, running each on its own copy of one
 * store. It compares the number of candidates, the best interval and the labels the search writes.
 * It then compares the statistics, ratio series, selection and Kept_Count the two leave behind.
 * Tests call it for any store they build and use the returned outcome for further checks.
 */
#pragma once
// The program's refinement search against the literal evaluation, on two
// copies of one store: the same best interval, labels and final store.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/upb/literal_refinement.h"
#include "core/upb/refinement.h"

namespace tarvik::testing {

// Returns the search's outcome.
inline RefinementOutcome expect_search_equals_literal(const DataStore& start, int range) {
    // Each evaluation gets its own copy, so both start from the same store and neither sees the
    // other's writes.
    auto fast = std::make_unique<DataStore>(start);
    auto literal = std::make_unique<DataStore>(start);
    RecordingUPbView view;
    ScriptedUi ui;
    // Unit 1 takes the range as a number of slices, not a percentage of the selection.
    const RefinementOutcome outcome = ziz_Manager_UP(*fast, view, ui, std::to_string(range), 1);
    const LiteralSearch expected = literal_refinement(*literal, range);
    using C = UPbControl;

    EXPECT_EQ(outcome.candidates, expected.candidates);
    EXPECT_EQ(outcome.best.has_value(), expected.best.has_value());
    // The best-interval labels are compared only when both found a best; the RMS and minimum
    // labels are compared in every case.
    if (outcome.best && expected.best) {
        EXPECT_EQ(outcome.best->first, expected.best->first);
        EXPECT_EQ(outcome.best->last, expected.best->last);
        EXPECT_EQ(view.caption(C::lblImprove), expected.improve);
        EXPECT_EQ(view.caption(C::lblBest68), expected.best68);
        EXPECT_EQ(view.caption(C::lblBest75), expected.best75);
        EXPECT_EQ(view.caption(C::lblBestLow), expected.best_low);
        EXPECT_EQ(view.caption(C::lblBestUpp), expected.best_upp);
    }
    EXPECT_EQ(view.caption(C::lblRMS68), expected.rms68);
    EXPECT_EQ(view.caption(C::lblRMS75), expected.rms75);
    EXPECT_EQ(view.caption(C::lblZizzMin1), expected.min1);
    EXPECT_EQ(view.caption(C::lblZizzMin2), expected.min2);

    // The store the search leaves is the one the per-candidate statistics leave.
    for (OptDouble RatioStats::*field :
         {&RatioStats::Mean_68, &RatioStats::Mean_75, &RatioStats::Mean_76, &RatioStats::Mean_85,
          &RatioStats::SD_68, &RatioStats::SD_76, &RatioStats::Err_68, &RatioStats::Err_76, &RatioStats::Median_68,
          &RatioStats::Median_76, &RatioStats::Max_68, &RatioStats::Min_76})
        EXPECT_EQ((*fast).*field, (*literal).*field);
    // Skewness may differ in its last bits, so it is compared to a relative 1e-12 rather than
    // exactly.
    EXPECT_EQ(fast->Skew_68.has_value(), literal->Skew_68.has_value());
    if (fast->Skew_68 && literal->Skew_68) {
        EXPECT_NEAR(*fast->Skew_68, *literal->Skew_68, 1e-12 * std::fabs(*literal->Skew_68));
    }
    EXPECT_TRUE(fast->Ratio_68 == literal->Ratio_68 && fast->Ratio_75 == literal->Ratio_75 &&
                fast->Ratio_76 == literal->Ratio_76)
        << "the ratio series differ";
    // Isotope indices run from 1 to Num_Iso.
    for (int i = 1; i <= fast->Num_Iso; ++i) EXPECT_EQ(fast->Sel_Mean_Cps[i], literal->Sel_Mean_Cps[i]);
    EXPECT_EQ(fast->Sel_Start, literal->Sel_Start);
    EXPECT_EQ(fast->Sel_End, literal->Sel_End);
    EXPECT_EQ(fast->Kept_Count, literal->Kept_Count);
    // The search leaves its result pending until it is accepted.
    EXPECT_TRUE(fast->Zizz_Pending);
    return outcome;
}

}  // namespace tarvik::testing
