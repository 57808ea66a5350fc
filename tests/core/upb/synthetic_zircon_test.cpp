// The start kit's synthetic zircon through the U-Pb statistics: what the
// stated truth of the generator promises.

#include <gtest/gtest.h>

#include <set>

#include "core/upb/synthetic_zircon_fixture.h"
#include "core/upb/upb_chain.h"

namespace tarvik {
namespace {

namespace zircon = example::zircon;
using testing::SyntheticZircon;

TEST_F(SyntheticZircon, StartOfAblationAndTheUndriftedLeadRatio) {
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store.Beam_Start, zircon::kStart);
    // Errors as the start kit reports them: two standard errors.
    ASSERT_EQ(store.setErr.num(), 2.0);
    ASSERT_EQ(store.setErr_times.num(), 2.0);
    EXPECT_NEAR(*store.Mean_76, zircon::kRatio76, *store.Err_76);
    // The drift lifts the means of 206/238 and 207/235 above the truth.
    EXPECT_GT(*store.Mean_68 - zircon::kRatio68, *store.Err_68);
    EXPECT_GT(*store.Mean_75 - zircon::kRatio75, *store.Err_75);
}

TEST_F(SyntheticZircon, ZeroTimeValuesAtTheStartOfAblationAndTheSpikesFlagged) {
    store.setAver = 1;
    ASSERT_EQ(store.setTzero.num(), 1.0);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    std::set<int> flagged;
    for (const auto& [slice, series] : view.ticks) flagged.insert(slice);
    std::set<int> spikes;
    for (const auto& spike : zircon::kSpikes) spikes.insert(spike.slice);
    EXPECT_EQ(flagged, spikes);
    EXPECT_EQ(view.caption(UPbControl::lblOM), "3 / 141");
    EXPECT_NEAR(*store.LR68_T0, zircon::kRatio68, *store.Tz_Err_68);
    EXPECT_NEAR(*store.LR75_T0, zircon::kRatio75, *store.Tz_Err_75);

    // With the spikes rejected as well.
    start_outlier_rejection(store, view);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    EXPECT_EQ(store.Kept_Count, 138);
    EXPECT_NEAR(*store.LR68_T0, zircon::kRatio68, *store.Tz_Err_68);
    EXPECT_NEAR(*store.LR75_T0, zircon::kRatio75, *store.Tz_Err_75);
    EXPECT_NEAR(*store.LR68_Slope / *store.LR68_T0, zircon::kDrift, 0.1 * zircon::kDrift);
}

}  // namespace
}  // namespace tarvik
