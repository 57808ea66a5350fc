// Leaving Step 3: the rejection state read back from the colours, the
// isotopes left with too few values, Step 4, a new reference file, and the
// way back to Step 2.

#include <gtest/gtest.h>

#include "core/base/file_io.h"
#include "core/files/reference_files.h"
#include "core/rejection/rejection_suffix.h"
#include "core/store/data_store.h"
#include "core/support/temp_folder_test.h"
#include "matrix_window_fixture.h"
#include "output/frm4_output.h"
#include "rejection/frm_omit.h"
#include "setup/frm1_settings.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

// The single message shown when computing or saving the results fails; a failed write adds two
// carriage returns and the path's own error.
const char* const kFailure =
    "Error occurred while calculating or saving the results. Probably there are too many data in the rejection "
    "matrix or you have pressed CANCEL at saving.";

class MatrixHandOver : public testing::MatrixWindowTest {
protected:
    // Slices 12 .. 12 + n - 1 of the three plain isotopes.
    void measure_from_12(int n, bool processing = true) {
        measure_plain(n, processing);
        std::vector<std::vector<double>> values(3);
        for (int i = 1; i <= 3; ++i)
            for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(i - 1)].push_back(store->Counts(3 + k, i));
        measure({"Ca43", "Mn55", "U238"}, values, processing, 12);
    }

    testing::TempFolder temp;
};

TEST_F(MatrixHandOver, NextReadsTheColoursBackComputesAndShowsStepFour) {
    measure_from_12(100);
    frm3_Matrix& w = open();
    // A hand rejection of one value plus a slice through the standard: 3 slice rejections plus 1
    // give Num_Iso + 1, and isotope 3 loses both to keep 98 of 100.
    click(3, 5);  // by hand
    click(1, 7);  // a slice through the first standard
    w.chkGrubbs.set_value(1);
    w.chkStDev.set_value(1);
    w.cmdNext.click();
    settle();

    EXPECT_EQ(store->Rej_Count, store->Num_Iso + 1);
    EXPECT_EQ(store->Manual_Rej, 1);
    EXPECT_EQ(store->Acc_Count[3], 98);
    // Grid column c shows slice 11 + c here, so column 5 is slice 16.
    EXPECT_EQ(store->Rej_Matrix(12 + 4, 3), 1);
    EXPECT_EQ(store->Grubbs_Applied, " 5");
    EXPECT_EQ(store->SD_Factor_Applied, "3");
    EXPECT_EQ(store->MinMax_Applied, 0);
    // The suffix joins the hand rejection, the Grubbs level, the spread factor and the selected
    // range.
    EXPECT_EQ(Rejection_Suffix(*store), "_M_G 5_S3_t12-t111");
    EXPECT_TRUE(forms.get<frm4_Output>().visible());
    EXPECT_EQ(forms.get<frm4_Output>().lblKiVagy.caption(), "  run7.csv  ");
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MatrixHandOver, IsotopesWithFewerThanTwoValuesAreListedAndNothingIsComputed) {
    measure_plain(4);
    frm3_Matrix& w = open();
    // Rejecting all three values of row 3 in the four-slice run leaves U238 one value; the −1 mean
    // is unchanged afterwards, which shows nothing was computed.
    for (int c = 1; c <= 3; ++c) click(3, c);
    store->Acc_Mean_Cps[3] = ResultCell::number(-1.0);
    w.cmdNext.click();
    settle();
    frm_Omit& omit = forms.get<frm_Omit>();
    EXPECT_EQ(omit.caption(), "TARVIE  Warning Message");
    EXPECT_EQ(omit.lblvigyazz.caption(), "U238,    ");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(store->Acc_Mean_Cps[3], ResultCell::number(-1.0));
    EXPECT_FALSE(forms.is_loaded<frm4_Output>());

    // Next again while the list is open: the list is the new one.
    for (int c = 1; c <= 3; ++c) click(2, c);
    w.cmdNext.click();
    settle();
    EXPECT_EQ(omit.lblvigyazz.caption(), "Mn55,    U238,    ");
    omit.cmdOK.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_Omit>());
    EXPECT_TRUE(w.visible());
}

TEST_F(MatrixHandOver, AStandardMeasurementFileIsOfferedUnderItsDefaultNameWrittenAndStepOneFollows) {
    measure_plain(88, false);
    store->Data_File = "run7.xl";
    store->Data_File_Path = "/data/run7.xl";
    store->Data_Dir = temp.path().string();
    frm3_Matrix& w = open();
    EXPECT_EQ(w.cmdNext.caption(), "Save STM file");
    // A rejection outside the selection must be cleared by the hand-over, as the Rej_Matrix check
    // after the file is written shows.
    store->Rej_Matrix(2, 2) = 1;  // left outside the selection by an earlier hand-over
    const std::string target = (temp.path() / "run7_t3-t90.stm").string();
    ui.queue_path(target);
    w.cmdNext.click();
    settle();

    ASSERT_EQ(ui.dialogs().size(), 1u);
    // The default name takes the data file's stem plus the selected range: 88 slices from slice 3
    // give t3-t90.
    EXPECT_EQ(ui.dialogs()[0].file_name, "run7_t3-t90.stm");
    EXPECT_EQ(ui.dialogs()[0].start_folder, temp.path().string());
    EXPECT_EQ(ui.dialogs()[0].filter, "Standard Measurement File (*.stm)|*.stm|All Files (*.*)|*.*");
    EXPECT_EQ(store->Dlg_File, target);
    DataStore written;
    ASSERT_TRUE(Load_Std_Measurement(written, ui, target));
    EXPECT_EQ(written.Stm_Count, 3);
    EXPECT_EQ(written.Stm_Iso[3], "U238");
    EXPECT_NEAR(written.Stm_Val[2], store->Acc_Mean_Cps[2].value(), 0.001);

    EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
    EXPECT_TRUE(forms.get<frm1_Settings>().visible());
    // After the file is written Step 1 follows, with the data file names emptied and the selection
    // no longer ready.
    EXPECT_EQ(store->Data_File, "");
    EXPECT_EQ(store->Data_File_Path, "");
    EXPECT_FALSE(store->Sel_Ready);
    // The next Step 2 counts every selected slice again.
    EXPECT_EQ(store->Rej_Matrix(2, 2), 0);
    EXPECT_EQ(store->Acc_Count[2], 88);
}

TEST_F(MatrixHandOver, WhenTheConcentrationsFailStepThreeStays) {
    measure_plain(10);
    frm3_Matrix& w = open();
    // Without a selection end the concentrations cannot be computed: one message appears, and Step
    // 3 stays with no Step 4.
    store->Sel_End.reset();  // no selection to compute
    w.cmdNext.click();
    settle();
    EXPECT_EQ(ui.message_texts().size(), 1u);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(forms.is_loaded<frm4_Output>());
}

TEST_F(MatrixHandOver, CancelOrAFailedWriteKeepsStepThreeAndNoToOverwriteWritesNothing) {
    measure_plain(10, false);
    store->Create_STM_File = 0;
    store->Create_BLK_File = 1;
    frm3_Matrix& w = open();
    // An empty queued path acts as cancel on the blank-file dialog and gives the failure message.
    ui.queue_path("");
    w.cmdNext.click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kFailure});
    EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(ui.dialogs()[0].filter, "Blank File (*.blk)|*.blk|All Files (*.*)|*.*");
    EXPECT_EQ(ui.dialogs()[0].file_name, "run7_t3-t12.blk");

    const std::string unwritable = (temp.path() / "no-such-folder/x.blk").string();
    ui.queue_path(unwritable);
    w.cmdNext.click();
    settle();
    ASSERT_EQ(ui.message_texts().size(), 2u);
    EXPECT_EQ(ui.message_texts()[1], std::string(kFailure) + "\r\r" + unwritable + ": no such folder.");
    EXPECT_TRUE(w.visible());

    const std::string existing = (temp.path() / "old.blk").string();
    ASSERT_TRUE(write_file_atomically(existing, "kept"));
    ui.queue_path(existing);
    // Answering No to overwriting writes nothing, yet Step 3 still closes and Step 1 follows.
    ui.queue_answer(MsgAnswer::No);
    w.cmdNext.click();
    settle();
    EXPECT_EQ(read_file(existing), "kept");
    EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
    EXPECT_EQ(store->Data_File, "");
    EXPECT_TRUE(forms.get<frm1_Settings>().visible());
}

TEST_F(MatrixHandOver, BackReturnsToStepTwoWithEverySliceAcceptedAgain) {
    measure_plain(10);
    frm3_Matrix& w = open();
    click(2, 2);
    w.cmdNext.click();
    settle();
    // The earlier hand rejection of row 2, column 2 is stored as slice 4.
    ASSERT_EQ(store->Rej_Matrix(4, 2), 1);
    w.show();  // as Step 4's back button shows it
    w.cmdBack.click();
    settle();
    EXPECT_EQ(store->Back_Count, 1);
    // Back undoes every rejection, restores every count to 10 and reopens Step 2, whose first
    // drawing takes the full-scale tops that Back asked for.
    EXPECT_EQ(store->Rej_Matrix(4, 2), 0);
    EXPECT_EQ(store->Acc_Count[2], 10);
    EXPECT_EQ(store->Rej_Count, 0);
    EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
    // Back asked for new full-scale tops, which Step 2's first drawing took.
    EXPECT_FALSE(store->Rescale_Pict1 || store->Rescale_Pict2);
    EXPECT_GT(store->YMax_Full1, 0.0);
}

}  // namespace
}  // namespace tarvik
