// The tests as boxes of the window: what ticking and unticking does to the
// other boxes, the factor box, and the rejections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "matrix_window_fixture.h"

namespace tarvik {
namespace {

using namespace cell_colour;

// Three isotopes over ten slices from slice 3, so col(12) is the last slice. Ca43 is the standard,
// Mn55 is [1..9, 100] and Co59 is [10..18, 26].
class MatrixTestBoxes : public testing::MatrixWindowTest {
protected:
    frm3_Matrix& open_ten() {
        measure({"Ca43", "Mn55", "Co59"}, {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52},
                                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 100},
                                           {10, 11, 12, 13, 14, 15, 16, 17, 18, 26}});
        return open();
    }
};

// Co59's slice 4 is rejected by hand first. Min/Max disables the Grubbs box but leaves the S.D.
// box enabled, and the ticked S.D. test locks the factor box. Unticking Min/Max then unticks all
// six boxes and releases every test rejection, so only the hand-rejected cell stays black.
TEST_F(MatrixTestBoxes, UntickingMinMaxWithdrawsTheSdTestAndKeepsTheManualRejections) {
    frm3_Matrix& w = open_ten();
    click(3, col(4));
    w.chkMinMax.set_value(1);
    EXPECT_FALSE(w.chkGrubbs.enabled());
    EXPECT_TRUE(w.chkStDev.enabled());
    w.chkStDev.set_value(1);
    EXPECT_FALSE(w.txtSD.enabled());
    EXPECT_TRUE(rejected(2, col(12)));
    w.chkMinMax.set_value(0);
    for (CheckBox* box : {&w.chkMinMax, &w.chkStDev, &w.chkGrubbs, &w.chkShowMinMax, &w.chkShowStDev, &w.chkShowGrubbs})
        EXPECT_EQ(box->value(), 0);
    // Only col(4), the hand rejection, stays rejected in Co59's row.
    for (int c = 1; c <= store->Sel_Count; ++c) EXPECT_EQ(rejected(3, c), c == col(4)) << c;
    EXPECT_EQ(back(3, col(4)), kBlack);
    EXPECT_TRUE(w.txtSD.enabled());
    EXPECT_TRUE(w.chkGrubbs.enabled());
    EXPECT_TRUE(w.comboProc.enabled());
}

// A refused factor gives way in the box to the one in force: the setting's,
// then the last one applied.
TEST_F(MatrixTestBoxes, AFactorThatIsNotPositiveIsRefusedAndReleasesTheTestRejections) {
    // Each bad text is tried with a Min/Max rejection in place. The refusal must release that
    // rejection, untick both test boxes, restore "3" and put the focus back in the factor box.
    frm3_Matrix& w = open_ten();
    ASSERT_EQ(w.txtSD.text(), "3");
    for (const char* factor : {"0", "abc", "", "-2", "-0.5", "x2"}) {
        SCOPED_TRACE(factor);
        w.chkMinMax.set_value(1);
        ASSERT_TRUE(rejected(2, col(12)));
        w.txtSD.set_text(factor);
        ui = ScriptedUi{};
        w.chkStDev.set_value(1);
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The entered S. D. valaue is not a positive number!"});
        // Guarded so that back() is not read from an empty list when the message check above
        // fails.
        if (!ui.messages().empty()) {
            EXPECT_EQ(ui.messages().back().request.title, "");
        }
        EXPECT_EQ(w.chkStDev.value(), 0);
        EXPECT_EQ(w.chkMinMax.value(), 0);
        EXPECT_FALSE(rejected(2, col(12)));
        EXPECT_EQ(w.txtSD.text(), "3");
        EXPECT_TRUE(has_focus(w.txtSD));
    }
    // A factor that is taken is rewritten in short form: 2.50 becomes 2.5.
    w.txtSD.set_text("2.50");
    w.chkStDev.set_value(1);
    EXPECT_EQ(w.txtSD.text(), "2.5");
    EXPECT_TRUE(rejected(2, col(12)));  // d = 2.8
    EXPECT_FALSE(rejected(3, col(12)));  // d = 2.3

    // Unticked first, so the next tick is a change and checks the typed factor.
    w.chkStDev.set_value(0);
    w.txtSD.set_text("0");
    w.chkStDev.set_value(1);
    EXPECT_EQ(w.chkStDev.value(), 0);
    EXPECT_EQ(w.txtSD.text(), "2.5");
}

// Showing Grubbs marks Mn55's 100 and Co59's 26 in different colours and disables the other Show
// boxes. Showing S.D. then marks Mn55 with another palette entry. Ticking the Grubbs rejection
// locks the level list and greys both cells. Unticking it releases Co59 and also unticks Show S.D.
TEST_F(MatrixTestBoxes, OneShowTestAtATimeAndTheGrubbsRejectionFixesTheLevel) {
    frm3_Matrix& w = open_ten();
    w.chkShowGrubbs.set_value(1);
    EXPECT_EQ(back(2, col(12)), palette_colour(13));
    EXPECT_EQ(back(3, col(12)), (Rgb{255, 192, 128}));
    EXPECT_FALSE(w.chkShowMinMax.enabled());
    EXPECT_FALSE(w.chkShowStDev.enabled());
    w.chkShowGrubbs.set_value(0);
    EXPECT_EQ(back(3, col(12)), kWhite);
    EXPECT_TRUE(w.chkShowStDev.enabled());

    w.chkShowStDev.set_value(1);
    EXPECT_TRUE(w.pictStDev.visible());
    EXPECT_EQ(back(2, col(12)), palette_colour(14));
    EXPECT_FALSE(w.chkShowGrubbs.enabled());

    w.chkGrubbs.set_value(1);
    EXPECT_FALSE(w.comboProc.enabled());
    EXPECT_EQ(back(2, col(12)), kGrey);
    EXPECT_EQ(back(3, col(12)), kGrey);  // g = 2.353 at " 5"
    w.chkGrubbs.set_value(0);
    EXPECT_FALSE(rejected(3, col(12)));
    EXPECT_EQ(w.chkShowStDev.value(), 0);
    EXPECT_TRUE(w.comboProc.enabled());
}

// Reset clears the hand rejection and both test rejections, restores the standard colour in row 1,
// unticks every box and disables itself. It leaves the fixture's factor of 3 and its level of "
// 5".
TEST_F(MatrixTestBoxes, ResetAcceptsEverythingAndUnticksEveryTest) {
    frm3_Matrix& w = open_ten();
    click(3, col(4));
    w.chkGrubbs.set_value(1);
    w.chkStDev.set_value(1);
    w.cmdReset.click();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= store->Sel_Count; ++c) EXPECT_FALSE(rejected(r, c)) << r << ", " << c;
    EXPECT_EQ(back(1, 3), kStandard);
    for (CheckBox* box : {&w.chkMinMax, &w.chkStDev, &w.chkGrubbs, &w.chkShowMinMax, &w.chkShowStDev, &w.chkShowGrubbs})
        EXPECT_EQ(box->value(), 0);
    EXPECT_FALSE(w.cmdReset.enabled());
    EXPECT_EQ(w.txtSD.text(), "3");
    EXPECT_EQ(w.comboProc.text(), " 5");
}

}  // namespace
}  // namespace tarvik
