#pragma once
// The start kit's synthetic zircon loaded in mode 1 with the start kit's
// defaults, the blank 5-40 marked and its statistics computed, the selection
// 50-190 marked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../../tools/example_data.h"
#include "core/calc/blank_stats.h"
#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/files/settings_file.h"
#include "core/support/calc_fixture.h"
#include "core/upb/out_liers.h"
#include "core/upb/recording_upb_view.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

// Loaded in mode 1 with the start kit's defaults; blank 5-40, selection 50-190.
class SyntheticZircon : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path kit = TARVIK_STARTKIT_DIR;
        store.Lambda_238 = 1e-10 * 1.55125;
        store.Lambda_235 = 1e-10 * 9.8485;
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (kit / "Tarvik-default-UPb.def").string()));
        NoPostLoadWindows windows;
        ASSERT_TRUE(Load_Data_CSV(store, ui, windows, (kit / "zircon-1065Ma.csv").string()));
        ASSERT_EQ(store.Num_Slices, example::zircon::kSlices);
        ASSERT_GT(store.Pos_U235, 0);
        store.Fresh_Load = 0;
        view.hg_ticked = true;
        adopt_default_outlier_factor(store);
        set_blank(store, 5, 40);
        ASSERT_TRUE(Calc_Blank(store, ui));
        set_selection(store, 50, 190);
        store.Kept_Count = store.Sel_Count;
    }

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    RecordingUPbView view;
    ScriptedUi ui;
};

}  // namespace tarvik::testing
