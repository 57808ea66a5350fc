// A save of the batch that the master file does not take: refused for
// another program's save, or failed for a full disk. The window stays on its
// file with its marks, and nothing counts as done that the file lacks.

#include <string>
#include <vector>

#include "core/store/master_fields.h"
#include "core/support/small_disk.h"
#include "timesel/upb_batch_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class RefusedBatchSaves : public testing::RefusedBatchSaveTest {};

// At the first standard, another program has saved the master file: the
// save is refused with its message, the window stays on the file with its
// marks, nothing counts as done, and the file keeps the other program's
// note. Read again in the file list, the save stores the row beside it.
TEST_F(RefusedBatchSaves, AtTheFirstStandardTheWindowStaysOnItsFile) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    const std::string saved = refuse_the_first_standards_save(w);
    EXPECT_EQ(master_bytes(), saved);
    save_picture(w, "upb-step2-batch-after-a-refused-save");

    read_again_in_the_file_list(w);
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(store->Data_File, "plesovice-3.csv");
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 1 done");
    const auto file = on_disk();
    EXPECT_EQ(file->Master_Head[0], Value("0005/0000/0003/0001"));
    EXPECT_TRUE(file->master(1, 11).is_number());
    EXPECT_EQ(file->master(2, 3), Value("note typed elsewhere"));
}

// At the last standard: no wrap-around question, no "(processed)", no
// "ALL DONE" and no interpolation while the file lacks the row.
TEST_F(RefusedBatchSaves, AtTheLastStandardNothingCountsAsDoneThatTheFileLacks) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    store_standard(w);
    store_standard(w);
    ASSERT_EQ(store->Data_File, "91500-5.csv");
    mark_by_presses(w, 5, 45, 60, 140);
    saved_with_a_note();
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{refusal()});
    expect_still_on(w, 5, "91500-5.csv");
    EXPECT_EQ(w.lblPos.caption(), "5 of 5");
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 2 done");
    EXPECT_FALSE(w.cmdInterpolation.visible());
    EXPECT_EQ(store->Master_State, 1);
    EXPECT_TRUE(field_is_empty(on_disk()->master(5, 11)));

    read_again_in_the_file_list(w);
    ui.queue_answer(MsgAnswer::Yes);
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(questions(), (std::vector<std::string>{"This is the last standard file. Process the first one?"}));
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / ALL DONE");
    EXPECT_TRUE(w.cmdInterpolation.visible());
    EXPECT_EQ(on_disk()->Master_Head[0], Value("0005/0000/0003/0003"));
}

// The drift window's Accept, refused: the window stays open with Accept
// enabled, the batch stays in its standards phase, the file holds no
// factor. Read again in the file list, Accept waits for a plot of the table
// read; then it writes the factors and goes.
TEST_F(RefusedBatchSaves, ARefusedAcceptKeepsTheDriftWindowAndTheStandardsPhase) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    store_standard(w);
    store_standard(w);
    mark_by_presses(w, 5, 45, 60, 140);
    ui.queue_answer(MsgAnswer::Yes);
    w.cmdSaveAnd(1).click();
    settle();
    ASSERT_EQ(store->Master_State, 2);
    w.cmdInterpolation.click();
    settle();
    frm_drift& drift = forms.get<frm_drift>();
    drift.Command1.click();
    ASSERT_TRUE(drift.cmdAccept.enabled());
    saved_with_a_note();
    const std::size_t before = ui.message_texts().size();
    drift.cmdAccept.click();
    settle();
    EXPECT_EQ(ui.message_texts().size(), before + 1);
    EXPECT_EQ(ui.message_texts().back(), refusal());
    ASSERT_TRUE(forms.is_loaded<frm_drift>());
    EXPECT_TRUE(drift.visible());
    EXPECT_TRUE(drift.cmdAccept.enabled());
    EXPECT_EQ(store->Master_State, 2);
    EXPECT_TRUE(w.cmdInterpolation.visible());
    EXPECT_TRUE(field_is_empty(on_disk()->master(1, 5)));

    // The table read again: Accept waits for a plot of the table now held.
    read_again_in_the_file_list(w);
    EXPECT_FALSE(drift.cmdAccept.enabled());
    drift.Command1.click();
    ASSERT_TRUE(drift.cmdAccept.enabled());
    drift.cmdAccept.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_drift>());
    EXPECT_EQ(store->Master_State, 3);
    const auto file = on_disk();
    EXPECT_TRUE(file->master(1, 5).is_number());
    EXPECT_EQ(file->master(2, 3), Value("note typed elsewhere"));
}

// A disk that runs full at the last standard: the message names the file
// and the reason, and the window stays on its file as the file has it.
// With room again, the same save stores the row and reaches ALL DONE.
TEST_F(RefusedBatchSaves, AFullDiskLeavesTheWindowOnItsFileUntilThereIsRoom) {
    testing::SmallDisk disk(folder_ / "stick", "2m");
    if (!disk.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(disk.unavailable());
    frm2_UP& w = open_real_batch(disk.root());
    store_standard(w);
    store_standard(w);
    mark_by_presses(w, 5, 45, 60, 140);
    const std::string before = master_bytes();
    ASSERT_TRUE(disk.fill());
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" +
                                                           store->Master_File + ": the disk is full."});
    expect_still_on(w, 5, "91500-5.csv");
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 2 done");
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(master_bytes(), before);

    ASSERT_TRUE(disk.make_room());
    ui.queue_answer(MsgAnswer::Yes);
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / ALL DONE");
    EXPECT_TRUE(on_disk()->master(5, 11).is_number());
}

}  // namespace
}  // namespace tarvik
