// The start kit's synthetic zircon through the U-Pb statistics: what the
// stated truth of the generator promises.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include "../../../tools/example_data.h"
#include "core/calc/blank_stats.h"
#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/files/settings_file.h"
#include "core/support/calc_fixture.h"
#include "core/upb/out_liers.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/upb_chain.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace zircon = example::zircon;
const std::filesystem::path kKit = TARVIK_STARTKIT_DIR;

// Loaded in mode 1 with the start kit's defaults; blank 5-40, selection 50-190.
class SyntheticZircon : public ::testing::Test {
protected:
    void SetUp() override {
        store.Lambda_238 = 1e-10 * 1.55125;
        store.Lambda_235 = 1e-10 * 9.8485;
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (kKit / "Tarvik-default-UPb.def").string()));
        NoPostLoadWindows windows;
        ASSERT_TRUE(Load_Data_CSV(store, ui, windows, (kKit / "zircon-1065Ma.csv").string()));
        ASSERT_EQ(store.Num_Slices, zircon::kSlices);
        ASSERT_GT(store.Pos_U235, 0);
        store.Fresh_Load = 0;
        view.hg_ticked = true;
        adopt_default_outlier_factor(store);
        testing::set_blank(store, 5, 40);
        ASSERT_TRUE(Calc_Blank(store, ui));
        testing::set_selection(store, 50, 190);
        store.Kept_Count = store.Sel_Count;
    }

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    testing::RecordingUPbView view;
    ScriptedUi ui;
};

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
