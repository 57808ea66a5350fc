// The U-Pb batch window after a save that the master file did not take, on
// each desktop of UnderAWindowManager: it stays on its file with its marks,
// and shows the counts that the file holds. The whole screen is saved.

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
};

TEST_F(FramedBatchSave, ARefusedSaveLeavesStepTwoOnItsFileWithItsMarks) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    refuse_the_first_standards_save(w);
    const QSize screen = w.window_widget()->screen()->geometry().size();
    save_screen_with(*w.window_widget(), "upb-step2-batch-after-a-refused-save-" + testing::window_manager() + "-" +
                                             std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
}

}  // namespace
}  // namespace tarvik
