// Step 3 opening: the window for the processing type, the grid's first
// view, which tests the number of slices allows, the level list, and the
// default tests of the settings.

#include <gtest/gtest.h>

#include "core/store/data_store.h"
#include "matrix_window_fixture.h"

namespace tarvik {
namespace {

using namespace cell_colour;

class MatrixLoad : public testing::MatrixWindowTest {};

// Table-driven over slice counts. Each case gives whether the Min/Max and S.D. boxes and the
// Grubbs boxes are enabled, the levels the list offers, the level stored before opening, and the
// level kept after it. A stored level that the list lacks is replaced: at 21 slices "7.5" becomes
// " 5", and at 26 slices " 1" becomes "2.5".
TEST_F(MatrixLoad, TestsAndLevelsFollowTheNumberOfSlices) {
    struct Case {
        int slices;
        bool tests, grubbs;
        std::vector<std::string> levels;
        const char* stored;
        const char* kept;
    };
    // The full list, offered from 4 to 20 slices.
    const std::vector<std::string> five{" 1", "2.5", " 5", "7.5", "10"};
    for (const Case& c : {Case{3, false, false, {}, " 1", " 1"},
                          {4, true, true, five, "10", "10"},
                          {20, true, true, five, " 1", " 1"},
                          {21, true, true, {" 1", "2.5", " 5"}, "7.5", " 5"},
                          {25, true, true, {" 1", "2.5", " 5"}, "10", " 5"},
                          {26, true, true, {"2.5", " 5"}, " 1", "2.5"},
                          {30, true, true, {"2.5", " 5"}, " 1", "2.5"},
                          {100, true, true, {"2.5", " 5"}, "7.5", " 5"},
                          {101, true, false, {}, "10", "10"}}) {
        // All cases share one test body, so the slice count is added to every failure message.
        SCOPED_TRACE(c.slices);
        measure_plain(c.slices);
        // Set before open, so the window's load meets it.
        store->Grubbs_Prob = c.stored;
        frm3_Matrix& w = open();
        for (CheckBox* box : {&w.chkShowMinMax, &w.chkMinMax, &w.chkShowStDev, &w.chkStDev})
            EXPECT_EQ(box->enabled(), c.tests);
        EXPECT_EQ(w.chkShowGrubbs.enabled(), c.grubbs);
        EXPECT_EQ(w.chkGrubbs.enabled(), c.grubbs);
        std::vector<std::string> levels;
        for (int k = 0; k < w.comboProc.list_count(); ++k) levels.push_back(w.comboProc.list(k));
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(store->Grubbs_Prob, c.kept);
        // With an empty list the combo's text is not checked.
        if (!c.levels.empty()) {
            EXPECT_EQ(w.comboProc.text(), c.kept);
        }
        // The count is padded with two blanks on each side.
        EXPECT_EQ(w.lblTimePoints.caption(), "  " + std::to_string(c.slices) + "  ");
        // One column per slice, plus column 0 for the names.
        EXPECT_EQ(w.MSHFlexGrid1.cols(), c.slices + 1);
        // Unloaded and settled so that the next case's open loads the window afresh.
        w.unload();
        settle();
    }
}

// Four slices starting at slice 3, so the headings read t3 to t6. Mn55's average, (12.5 - 12.5 -
// 2.6 + 40) / 4 = 9.35, shows as 9. Its cells show 12.5 as 13, -12.5 as -12 and -2.6 as -3.
TEST_F(MatrixLoad, ASampleRunShowsCountRatesNamesAndGreenStandardRows) {
    measure({"Ca43", "Mn55", "Co59", "U238"},
            {{100, 110, 120, 130}, {12.5, -12.5, -2.6, 40}, {5, 5, 5, 5}, {1, 2, 3, 4}});
    // Two internal standards, isotopes 1 and 2, so rows 1 and 2 take the standard colour and row 3
    // does not.
    store->setISnum = 2;
    store->IS_Index2 = 2;
    store->IS_Index3 = 3;  // left from an earlier choice: not in use
    store->Blank_Mean[4].reset();
    frm3_Matrix& w = open();
    EXPECT_EQ(w.caption(), "TARVIK  -  Step 3: Rejection Matrix");
    EXPECT_EQ(w.cmdNext.caption(), "Next Step");
    EXPECT_FALSE(w.cmdReset.enabled());
    EXPECT_FALSE(w.cmdCancel.visible());
    EXPECT_EQ(w.lblmicsoda.caption(), "  run7.csv  ");
    EXPECT_EQ(w.lblIsotopes.caption(), "  4  ");
    // The count-rate view is the default, with a 1550-wide name column and 600-wide slice columns.
    EXPECT_EQ(store->Matrix_Mode, "cps");
    EXPECT_EQ(store->Col0_Width, 1550);
    EXPECT_EQ(w.MSHFlexGrid1.col_width(1), 600);
    EXPECT_EQ(text(0, 0), "CPS / Average");
    EXPECT_EQ(text(0, 1), "t3");
    EXPECT_EQ(text(0, 4), "t6");
    EXPECT_EQ(text(2, 0), "Mn55   /  9");
    EXPECT_EQ(text(2, 1), "13");
    EXPECT_EQ(text(2, 2), "-12");
    EXPECT_EQ(text(2, 3), "-3");
    // No blank value: "---" for the mean, and nothing in the cells.
    EXPECT_EQ(text(4, 0), "U238   /  ---");
    EXPECT_EQ(text(4, 2), "");
    // The name column, the first slice and the last slice.
    for (int c : {0, 1, 4}) {
        EXPECT_EQ(back(1, c), kStandard) << c;
        EXPECT_EQ(back(2, c), kStandard) << c;
        EXPECT_NE(back(3, c), kStandard) << c;
    }
}

// The false argument makes a reference-file run; the next lines switch it to a blank-file run.
// U238's mean still shows, even though its blank value is reset: 20..26 then 20..22 over ten
// slices average 22.4, shown as 22.
TEST_F(MatrixLoad, ABlankFileRunHasNoProfileNoRatioViewsAndNoStandardRows) {
    measure_plain(10, false);
    store->Create_STM_File = 0;
    store->Create_BLK_File = 1;
    store->Blank_Mean[3].reset();
    frm3_Matrix& w = open();
    EXPECT_EQ(w.cmdNext.caption(), "Save BLK file");
    EXPECT_FALSE(w.optCpsSD.enabled());
    EXPECT_FALSE(w.optIIS.enabled());
    EXPECT_FALSE(w.optIisSD.enabled());
    // The scale height ends above Picture1's top, which leaves the profile picture outside the
    // shown area.
    EXPECT_LT(w.scale_height(), w.Picture1.top());
    // White rather than the standard colour: a blank-file run marks no standard row.
    EXPECT_EQ(back(1, 1), kWhite);
    EXPECT_EQ(text(3, 0), "U238   /  22");
    EXPECT_EQ(text(3, 1), "20");
    // Switching the flags and reopening checks that the Next caption follows Create_STM_File.
    store->Create_BLK_File = 0;
    store->Create_STM_File = 1;
    w.unload();
    settle();
    EXPECT_EQ(open().cmdNext.caption(), "Save STM file");
}

// U238 is row 2. col(3) is its first selected slice, value 1, and col(12) is its last, value 100.
// Both defaults are applied, so both boxes are ticked, and the rejections enable Reset.
TEST_F(MatrixLoad, DefaultTestsApplyInTheirOrderAndSeveralRejectionsStand) {
    // U238's 100 is an extreme for Min/Max and beyond every Grubbs level.
    measure({"Ca43", "U238"}, {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}});
    store->setShowMinMax = 1;
    store->setRejMinMax = 1;
    store->setRejGrubbs = 1;
    frm3_Matrix& w = open();
    EXPECT_EQ(w.chkMinMax.value(), 1);
    EXPECT_EQ(w.chkGrubbs.value(), 1);
    EXPECT_EQ(w.chkShowMinMax.value(), 0);  // unticked by the rejection
    EXPECT_FALSE(w.chkGrubbs.enabled());
    EXPECT_TRUE(rejected(2, col(3)));
    EXPECT_TRUE(rejected(2, col(12)));
    EXPECT_TRUE(w.cmdReset.enabled());
}

// With ten slices " 1" is a listed level, yet the default Grubbs rejection runs at " 5", and " 5"
// is written back to the store and the list.
TEST_F(MatrixLoad, AStricterListedGrubbsLevelGivesWayToFivePerCent) {
    // [10..18, 26]: g = 2.353 passes 1 % but not 5 %.
    measure({"Ca43", "U238"}, {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 26}});
    store->Grubbs_Prob = " 1";
    store->setRejGrubbs = 1;
    frm3_Matrix& w = open();
    EXPECT_TRUE(rejected(2, col(12)));
    EXPECT_EQ(store->Grubbs_Prob, " 5");
    EXPECT_EQ(w.comboProc.text(), " 5");
    // With exactly 100 slices the default rejection is not applied.
    w.unload();
    settle();
    // setRejGrubbs is still 1 from above, so only the count of 100 keeps the box unticked.
    measure_plain(100);
    EXPECT_EQ(open().chkGrubbs.value(), 0);
}

// A default factor of 0 brings one message, leaves the box unticked and empty, and rejects no
// slice.
TEST_F(MatrixLoad, ADefaultFactorThatIsNotPositiveIsRefusedWithoutAnyRejection) {
    measure({"Ca43", "U238"}, {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}});
    store->setRejSD = 1;
    store->setSD_IS = 0;
    frm3_Matrix& w = open();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The entered S. D. valaue is not a positive number!"});
    EXPECT_EQ(w.chkStDev.value(), 0);
    EXPECT_EQ(w.txtSD.text(), "");
    for (int c = 1; c <= store->Sel_Count; ++c) EXPECT_FALSE(rejected(2, c)) << c;
}

// setDataTable 2 selects the ratio view on opening, even in a run that processes no data file.
TEST_F(MatrixLoad, TheDefaultViewIsTakenEvenWhereItsOptionIsDisabled) {
    measure_plain(3, false);
    store->setDataTable = 2;
    frm3_Matrix& w = open();
    EXPECT_TRUE(w.optIIS.value());
    EXPECT_EQ(store->Matrix_Mode, "iis");
    EXPECT_EQ(text(0, 0), "Isot./I.S.");
    EXPECT_EQ(text(2, 1), "---");  // a reference-file run forms no ratios
    // Three slices disable the tests; the change of family offers the Show boxes again.
    EXPECT_FALSE(w.chkMinMax.enabled());
    EXPECT_TRUE(w.chkShowMinMax.enabled());
    EXPECT_TRUE(w.chkShowStDev.enabled());
}

// Help item 5 is hidden, and item 6 opens the Grubbs PDF in the program folder. Each key sent to
// the level list brings the same message and leaves " 5" in place.
TEST_F(MatrixLoad, HelpOffersTheGrubbsDocumentOnlyAndTheLevelListTakesNoKeys) {
    measure_plain(10);
    frm3_Matrix& w = open();
    EXPECT_FALSE(w.hlp3(5).visible());
    w.hlp3(6).click();
    EXPECT_EQ(ui.opened_documents(), std::vector<std::string>{std::string(TARVIK_PROGRAM_DIR) + "/tvk-grubbs.pdf"});

    for (const int key : {Qt::Key_Down, Qt::Key_5}) {
        // Only the digit key carries text; Down carries none.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? "5" : "");
        QApplication::sendEvent(w.comboProc.widget(), &press);
    }
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>(2, "You can not type directly the percent of probability "
                                                              "here. Select from the roll-down list."));
    EXPECT_EQ(w.comboProc.text(), " 5");
    w.chkGrubbs.set_value(1);
    EXPECT_EQ(store->Grubbs_Prob, " 5");
}

}  // namespace
}  // namespace tarvik
