// A batch of real exports end to end without windows: the 2015 zircons
// 91500 and Plesovice as standards around the sample GJ-1, stored row by
// row, drift-corrected, and GJ-1 against its certified 206Pb/238U.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/calc/blank_stats.h"
#include "core/files/master_file.h"
#include "core/files/settings_file.h"
#include "core/sequence/batch_panel.h"
#include "core/sequence/drift.h"
#include "core/sequence/master_row.h"
#include "core/sequence/sequence_load.h"
#include "core/sequence/stepping.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/upb/out_liers.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/upb_chain.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// The build supplies both folders: the real exports and the start kit holding the default settings
// file.
const std::filesystem::path kRealData = TARVIK_REALDATA_DIR;
const std::filesystem::path kKit = TARVIK_STARTKIT_DIR;
// This fixed date is stored in field 23, as "3 May. 2026".
constexpr LocalTime kToday{2026, 5, 3, 12, 0, 0};

class RealBatch : public testing::TempFolderTest {
protected:
    void SetUp() override {
        // Without the exports the test is skipped through TARVIK_SKIP_UNLESS_CI.
        if (!std::filesystem::exists(kRealData / testing::kRealBatchExports[0]))
            TARVIK_SKIP_UNLESS_CI("no real exports at " + kRealData.string());
        // Decay constants of 238U and 235U per year, set before anything is computed.
        store.Lambda_238 = 1e-10 * 1.55125;
        store.Lambda_235 = 1e-10 * 9.8485;
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (kKit / "Tarvik-default-UPb.def").string()));
        // Writes the batch into folder_ and keeps the path of its master file.
        master = testing::write_real_batch(kRealData, folder_).string();
    }

    // Step 1's master-file road, up to the first file.
    void open_batch() {
        // Seq_Dir ends in a slash.
        ASSERT_TRUE(Load_Master_File(store, ui, master));
        store.Seq_Dir = folder_.string() + "/";
        store.Master_File = master;
        store.Master_Name = std::filesystem::path(master).filename().string();
        store.Seq_Index = 1;
    }

    // Sequence_next and the marking of blank 5-40 and signal 65-130.
    void show_row() {
        // The steps run in order: take the row's file name, load the file, mirror the Hg setting
        // in the view, adopt the default outlier factor, compute the blank, mark the signal, then
        // run the chain. Each step must succeed before the next.
        take_row_file_name(store);
        ASSERT_EQ(Load_Sequence_File(store, ui, windows), SequenceLoad::Ready);
        view.hg_ticked = store.setHg_corr.num() == 1.0;
        adopt_default_outlier_factor(store);
        testing::set_blank(store, 5, 40);
        ASSERT_TRUE(Calc_Blank(store, ui));
        testing::set_selection(store, 65, 130);
        // Every selected slice counts as kept before the chain runs.
        store.Kept_Count = store.Sel_Count;
        ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
    NoPostLoadWindows windows;
    testing::RecordingUPbView view;
    std::string master;
};

// Trace: in phase 1, row 1 is stored and the forward move skips sample row 2 to reach row 3. After
// both standards, the move returns to row 1 in phase 2. The drift plot uses rows 1 and 3;
// accepting it gives phase 3, and the forward move then reaches sample row 2.
TEST_F(RealBatch, StandardsDriftCorrectionAndASample) {
    open_batch();
    ASSERT_EQ(store.Master_State, 1);
    show_row();
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    ASSERT_EQ(Move_In_Phase(store, ui, StepDirection::Forward), MoveOutcome::Moved);
    EXPECT_EQ(store.Seq_Index, 3);  // the sample GJ-1 is passed by
    show_row();
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(store.Num_Std_Done, 2);

    // The answer to the question this move asks after the last standard; Yes goes back to the
    // first row.
    ui.queue_answer(MsgAnswer::Yes);
    ASSERT_EQ(Move_In_Phase(store, ui, StepDirection::Forward), MoveOutcome::Moved);
    EXPECT_EQ(store.Seq_Index, 1);
    show_row();
    EXPECT_EQ(store.Master_State, 2);
    EXPECT_EQ(batch_panel(store, true).interpolation_visible, true);

    const DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_EQ(plot.standard_rows, (std::vector<int>{1, 3}));
    ASSERT_TRUE(drift_accept_enabled(store));
    ASSERT_TRUE(Accept_Drift(store, ui));
    EXPECT_EQ(store.Master_State, 3);

    ASSERT_EQ(Move_In_Phase(store, ui, StepDirection::Forward), MoveOutcome::Moved);
    EXPECT_EQ(store.Seq_Index, 2);
    show_row();
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    // ui keeps every message, so this checks that the question answered at the earlier move is the
    // only message of the whole run.
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"This is the last standard file. Process the first one?"});

    // GJ-1, certified 206Pb/238U 0.097663: measured 0.11639 (+19 %), corrected 0.09593 (-1.8 %), as an
    // independent computation from the same intervals and defaults gives them.
    EXPECT_EQ(store.master(2, 11), Value(0.11639));
    EXPECT_EQ(store.master(2, 14), Value(0.09593));
    // The corrected ratio must lie within 4 % of the certified value.
    EXPECT_NEAR(store.master(2, 14).num() / 0.097663, 1.0, 0.04);
    // Its 207/206 corrected by the row's own 207/206 factor, to five decimals.
    ASSERT_TRUE(store.master(2, 13).is_number() && store.master(2, 7).is_number());
    // The tolerance of 5e-6 covers the product's rounding to five decimals.
    EXPECT_NEAR(store.master(2, 16).num(), store.master(2, 13).num() * store.master(2, 7).num(), 5e-6 + 1e-12);
    EXPECT_EQ(store.master(2, 23), Value("3 May. 2026"));
    EXPECT_EQ(store.master(2, 25), Value("65 to 130"));

    // The file on disk holds every stored field.
    const auto kept = store.Master_Table;
    const int done = store.Num_Done;
    ASSERT_TRUE(Load_Master_File(store, ui, master));
    // The head's first group is 0003, for three files; the second group holds the count of samples
    // done.
    EXPECT_EQ(store.Master_Head[0], Value("0003/000" + std::to_string(done) + "/0002/0002"));
    // The table is flat, row times kMasterFields plus field, and every field of the three rows
    // must read back unchanged.
    for (int row = 1; row <= 3; ++row)
        for (int field = 0; field < kMasterFields; ++field)
            EXPECT_EQ(store.master(row, field), kept[static_cast<std::size_t>(row * kMasterFields + field)])
                << row << ", " << field;
}

}  // namespace
}  // namespace tarvik
