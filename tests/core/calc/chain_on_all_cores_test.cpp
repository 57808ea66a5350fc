// At 100 isotopes by 6000 slices the trace-element chain runs its columns on
// all cores: each column's results must be those it gives alone, bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/calc/selection_stats.h"
#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::set_blank;
using testing::set_selection;

// The largest store the limits allow, both in columns and in slices.
constexpr int kColumns = kMaxIso;
constexpr int kSlices = kMaxSlices;

// Counts of column `source` (the internal standard is column 1): a blank,
// then a signal with scatter, dips of the standard to 0 and below (no ratio
// there) and negative net signals.
double counts_of(int source, int t) {
    // The seed depends only on the source and the slice. A column's counts are therefore the same
    // whether it sits in the full store or in a two-column one.
    std::uint64_t state = static_cast<std::uint64_t>(source) * 7919 + static_cast<std::uint64_t>(t) * 104729;
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits are scaled by 2^-53, then 0.5 is subtracted, giving scatter in [-0.5, 0.5).
    const double scatter = static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
    // Slices 1 to 400 form the blank: 20 + source, plus or minus 5.
    if (t <= 400) return 20.0 + source + 10.0 * scatter;
    // On every 97th slice the standard falls to 0 (even t, such as 194) or to 5 (odd t, such as
    // 97). Both lie below its blank of about 21, so its net signal there is negative.
    if (source == 1 && t % 97 == 0) return t % 2 == 0 ? 0.0 : 5.0;
    // Every seventh source sits at 5, under its blank of 20 + source, which gives negative net
    // signals. The other sources sit at 1000 × source, plus or minus 15%.
    return (source % 7 == 0 ? 5.0 : 1000.0 * source) * (1.0 + 0.3 * scatter);
}

// The measurement with the columns `sources` (1 first), their standards and
// reference values alike, cells rejected in Step 3 here and there.
std::unique_ptr<DataStore> measurement(const std::vector<int>& sources) {
    auto store = std::make_unique<DataStore>();
    store->Num_Iso = static_cast<int>(sources.size());
    store->Num_Slices = kSlices;
    for (int i = 1; i <= store->Num_Iso; ++i) {
        const int source = sources[static_cast<std::size_t>(i - 1)];
        store->Iso_Name[i] = "X" + std::to_string(100 + source);
        for (int t = 1; t <= kSlices; ++t) {
            store->Counts(t, i) = counts_of(source, t);
            // The rejection pattern depends only on slice and source, so the same cells are
            // rejected in both runs.
            if ((t * 31 + source * 17) % 211 == 0) store->Rej_Matrix(t, i) = 1;
        }
        store->Iso_IS[i] = 1;
        store->Iso_IS_Conc[i] = 500.0;
        store->Iso_IS_Err[i] = 5.0;
        // The reference values that vary depend on the source, not on the column's position.
        store->Iso_Stc_Conc[i] = 400.0 + source;
        store->Iso_Stc_Err[i] = 4.0;
        store->Iso_Stm_Val[i] = 100000.0 + 10.0 * source;
        store->Iso_Stm_Err[i] = 100.0;
        // Every fifth source has no dwell time.
        store->Dwell[i] = source % 5 == 0 ? OptDouble() : OptDouble(0.01);
        // kSlices - 450 is the length of the selection, slices 451 to kSlices.
        store->Acc_Count[i] = kSlices - 450;
    }
    store->IS_Index1 = 1;
    store->IS_Err1 = 5.0;
    store->Blank_From_Data = 1;
    store->Process_Data_File = 1;
    // The blank interval matches the blank part of counts_of. Slices 401 to 450 are in neither the
    // blank nor the selection.
    set_blank(*store, 1, 400);
    set_selection(*store, 451, kSlices);
    return store;
}

// Runs the three steps in chain order. An ASSERT failure here ends only this helper, so the test
// checks HasFailure itself.
void run_chain(DataStore& store) {
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Blank(store, ui));
    ASSERT_TRUE(Calc_Aver_Conc(store, ui));
    ASSERT_TRUE(Calc_Concentrations(store, ui));
    ASSERT_TRUE(ui.messages().empty());
}

// The whole store is run once with every column. Each column i is then run alone next to the
// standard, and every result is compared for exact equality.
TEST(TraceElementChain, ColumnsOnAllCoresGiveWhatEachColumnGivesAlone) {
    std::vector<int> all;
    for (int source = 1; source <= kColumns; ++source) all.push_back(source);
    auto whole = measurement(all);
    run_chain(*whole);

    for (int i = 2; i <= kColumns; ++i) {
        // With {1, i}, column i sits at position 2, so k = 2 in the small store maps to column i
        // in the whole one.
        auto alone = measurement({1, i});
        run_chain(*alone);
        const DataStore &w = *whole, &a = *alone;
        for (int k : {1, 2}) {
            const int column = k == 1 ? 1 : i;
            SCOPED_TRACE("column " + std::to_string(column));
            EXPECT_EQ(w.Blank_Mean[column], a.Blank_Mean[k]);
            EXPECT_EQ(w.Sel_Mean_Cps[column], a.Sel_Mean_Cps[k]);
            EXPECT_EQ(w.Sel_SD_Cps[column], a.Sel_SD_Cps[k]);
            EXPECT_EQ(w.Sel_Min_Cps[column], a.Sel_Min_Cps[k]);
            EXPECT_EQ(w.Sel_Max_IIS[column], a.Sel_Max_IIS[k]);
            EXPECT_EQ(w.Sel_Mean_IIS[column], a.Sel_Mean_IIS[k]);
            EXPECT_EQ(w.Sel_SD_IIS[column], a.Sel_SD_IIS[k]);
            EXPECT_EQ(w.Acc_Mean_Cps[column], a.Acc_Mean_Cps[k]);
            EXPECT_EQ(w.Acc_Mean_IIS[column], a.Acc_Mean_IIS[k]);
            EXPECT_EQ(w.Conc_Mean[column], a.Conc_Mean[k]);
            EXPECT_EQ(w.Conc_Median[column], a.Conc_Median[k]);
            EXPECT_EQ(w.Conc_SD[column], a.Conc_SD[k]);
            EXPECT_EQ(w.Conc_SE[column], a.Conc_SE[k]);
            EXPECT_EQ(w.Conc_Rel_Err[column], a.Conc_Rel_Err[k]);
            EXPECT_EQ(w.Conc_R2_IS[column], a.Conc_R2_IS[k]);
            EXPECT_EQ(w.Conc_LoD[column], a.Conc_LoD[k]);
            // Mismatching slices are counted into one check, so a bad column gives one failure
            // rather than up to 6000.
            int differing = 0;
            for (int t = 1; t <= kSlices; ++t)
                differing += w.Net_Counts(t, column) != a.Net_Counts(t, k) ||
                             !(w.Sel_Ratio_IIS(t, column) == a.Sel_Ratio_IIS(t, k)) ||
                             !(w.Conc_Slice(t, column) == a.Conc_Slice(t, k)) ||
                             !(w.Conc_Slice_Err(t, column) == a.Conc_Slice_Err(t, k));
            EXPECT_EQ(differing, 0);
        }
        // Stops at the first failing column instead of building the remaining two-column
        // measurements.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace tarvik
