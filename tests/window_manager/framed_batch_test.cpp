// The U-Pb batch window after a save that the master file did not take, on
// each desktop of UnderAWindowManager: it stays on its file with its marks,
// and shows the counts that the file holds; after a read of the file that
// lowered the batch's state; and the drift window after a read of the file
// changed since its plot. The whole screen is saved.

#include <QScreen>
#include <string>

#include "timesel/upb_batch_fixture.h"
#include "window_manager/test_desktop.h"

namespace tarvik {
namespace {

class FramedBatchSave : public testing::RefusedBatchSaveTest {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
        RefusedBatchSaveTest::SetUp();
    }

    static void save_screen_of(QWidget& window, const std::string& name) {
        const QSize screen = window.screen()->geometry().size();
        save_screen_with(window, name + "-" + testing::window_manager() + "-" + std::to_string(screen.width()) + "x" +
                                     std::to_string(screen.height()));
    }
};

TEST_F(FramedBatchSave, ARefusedSaveLeavesStepTwoOnItsFileWithItsMarks) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    refuse_the_first_standards_save(w);
    save_screen_of(*w.window_widget(), "upb-step2-batch-after-a-refused-save");
}

TEST_F(FramedBatchSave, AReadLoweringTheStateShowsTheStandardsPhase) {
    frm2_UP& w = lowered_from_2_to_1();
    EXPECT_FALSE(w.cmdInterpolation.visible());
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 2 done");
    save_screen_of(*w.window_widget(), "upb-step2-batch-after-a-read-lowering-the-state");
}

TEST_F(FramedBatchSave, TheDriftWindowReadAgainOffersNoAccept) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    frm_drift& drift = drift_window_read_again(w);
    drift.show();
    settle();
    EXPECT_FALSE(drift.cmdAccept.enabled());
    save_screen_of(*drift.window_widget(), "drift-window-after-the-file-was-read-again");
}

}  // namespace
}  // namespace tarvik
