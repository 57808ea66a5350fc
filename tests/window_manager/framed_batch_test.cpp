// The U-Pb batch window after a save that the master file did not take, on
// each desktop of UnderAWindowManager: it stays on its file with its marks,
// and shows the counts that the file holds. The whole screen is saved.

#include <QScreen>
#include <string>
#include <vector>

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
};

TEST_F(FramedBatchSave, ARefusedSaveLeavesStepTwoOnItsFileWithItsMarks) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    mark_by_presses(w, 5, 45, 60, 140);
    saved_with_a_note();
    w.cmdSaveAnd(1).click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{refusal()});
    expect_still_on(w, 1, "91500-1.csv");
    EXPECT_EQ(w.lblPos.caption(), "1 of 5");
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 0 done");
    const QSize screen = w.window_widget()->screen()->geometry().size();
    save_screen_with(*w.window_widget(), "upb-step2-batch-after-a-refused-save-" + testing::window_manager() + "-" +
                                             std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
}

}  // namespace
}  // namespace tarvik
