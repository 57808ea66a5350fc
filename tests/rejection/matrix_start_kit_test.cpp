// The start kit's example through Steps 1 and 2 into Step 3 and on: the
// concentrations of Step 3 without a rejection are Step 2's, and a value
// rejected by hand leaves its isotope the mean of its other slices. The
// pictures of the window are saved for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "output/frm4_output.h"
#include "start_kit_road_fixture.h"

namespace tarvik {
namespace {

using MatrixStartKit = testing::StartKitRoad;

TEST_F(MatrixStartKit, NextWithoutRejectionGivesStepTwosResultsAndOneRejectedValueItsIsotopesOtherSlices) {
    through_steps_1_and_2();
    step2_results();
    IsoArray<ResultCell> step2_conc = store->Conc_Mean;
    const int mn = 12, ca = 6;  // Mn55 and Ca43 columns
    ASSERT_EQ(store->Iso_Name[mn], "Mn55");
    ASSERT_EQ(store->Iso_Name[ca], "Ca43");

    frm3_Matrix& w = step3();
    EXPECT_EQ(w.MSHFlexGrid1.rows(), 34);
    EXPECT_EQ(w.MSHFlexGrid1.cols(), 162);
    w.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.get<frm4_Output>().visible());
    for (int i = 1; i <= store->Num_Iso; ++i) EXPECT_EQ(store->Conc_Mean[i], step2_conc[i]) << store->Iso_Name[i];

    // Back to the hidden matrix: slice 150 of Mn55 rejected by hand.
    forms.get<frm4_Output>().unload();
    w.show();
    settle();
    w.MSHFlexGrid1.set_row(mn);
    w.MSHFlexGrid1.set_col(150 - 100 + 1);
    w.MSHFlexGrid1.set_cell_back_colour(cell_colour::kBlack);
    w.MSHFlexGrid1.set_cell_fore_colour(cell_colour::kWhite);
    w.cmdNext.click();
    settle();
    double sum = 0.0, sum_all = 0.0;
    for (int t = 100; t <= 260; ++t) {
        const double ratio = (store->Counts(t, mn) - *store->Blank_Mean[mn]) / (store->Counts(t, ca) - *store->Blank_Mean[ca]);
        sum_all += ratio;
        if (t != 150) sum += ratio;
    }
    const double expected = step2_conc[mn].value() * (sum / 160) / (sum_all / 161);
    EXPECT_NEAR(store->Conc_Mean[mn].value(), expected, 1e-9 * expected);
    EXPECT_EQ(store->Acc_Count[mn], 160);
    EXPECT_EQ(store->Conc_Mean[ca + 1], step2_conc[ca + 1]);
}

TEST_F(MatrixStartKit, PicturesOfASampleRunWithMarksAndAProfileAndOfABlankFileRun) {
    for (const char* legend : {"grubbs-01.png", "grubbs-02.png", "grubbs-03.png"})
        std::filesystem::copy_file(std::filesystem::path(TARVIK_PROGRAM_DIR) / legend, folder_ / "prog" / legend);
    through_steps_1_and_2(120, 199);
    frm3_Matrix& w = step3();
    // The kit's settings show one test, whose box can be unticked.
    EXPECT_EQ(w.chkShowMinMax.value(), 1);
    EXPECT_TRUE(w.chkShowMinMax.enabled());
    EXPECT_TRUE(w.pictMinMax.visible());
    EXPECT_EQ(w.chkShowGrubbs.value() + w.chkShowStDev.value(), 0);
    auto& grid = w.MSHFlexGrid1;
    grid.set_row(3);
    grid.set_col(5);
    grid.set_cell_back_colour(cell_colour::kBlack);
    grid.set_cell_fore_colour(cell_colour::kWhite);
    w.chkMinMax.set_value(1);
    grid.set_row(12);
    w.Draw_Profile();
    settle();
    save_picture(w, "step3-sample-run");
    w.optIIS.set_value(true);
    w.chkShowGrubbs.set_value(1);
    EXPECT_TRUE(w.pictGrubbs.visible());
    settle();
    save_picture(w, "step3-sample-run-ratios");

    w.unload();
    settle();
    store->Process_Data_File = 0;
    store->Create_BLK_File = 1;
    frm3_Matrix& blank = forms.get<frm3_Matrix>();
    blank.show();
    settle();
    EXPECT_LT(blank.scale_height(), blank.Picture1.top());
    save_picture(blank, "step3-blank-file-run");
}

}  // namespace
}  // namespace tarvik
