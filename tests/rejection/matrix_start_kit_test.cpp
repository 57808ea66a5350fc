// The start kit's example through Steps 1 and 2 into Step 3 and on: the
// concentrations of Step 3 without a rejection are Step 2's, and a value
// rejected by hand leaves its isotope the mean of its other slices. The
// pictures of the window are saved for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "output/frm4_output.h"
#include "settings/frm_set_is.h"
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

// The factor of the s.d. rejection typed into Step 3's box (and the box
// ticked) and into the internal-standard settings' box (and Apply): both
// refuse the same texts, and what both take is the same factor.
TEST_F(MatrixStartKit, StepThreeAndTheSettingsTakeTheSameRejectionFactors) {
    through_steps_1_and_2();
    step2_results();
    frm3_Matrix& w = step3();
    const std::string step3_refusal = "The entered S. D. valaue is not a positive number!";
    const std::string settings_refusal = "Type a number above 0 into the box \"Reject if deviation  >\", please.";
    struct Case {
        const char* typed;
        std::optional<double> taken;  // none: refused
        const char* shown;            // Step 3's box once the factor is applied
    };
    const Case cases[] = {{"0", std::nullopt, ""},   {"-1", std::nullopt, ""}, {"x", std::nullopt, ""},
                          {"", std::nullopt, ""},    {"0.5", 0.5, "0.5"},      {"2,5", 2.0, "2"},
                          {"2.5 s.d.", 2.5, "2.5"}, {"4", 4.0, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui = ScriptedUi{};
        w.txtSD.set_text(c.typed);
        w.chkStDev.set_value(1);
        EXPECT_EQ(ui.message_texts(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{step3_refusal});
        EXPECT_EQ(w.chkStDev.value(), c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(w.txtSD.text(), c.shown);
            w.chkStDev.set_value(0);
        }

        ui = ScriptedUi{};
        store->setSD_IS = Value(3.0);
        store->Return_Tag.clear();
        frm_SetIS& settings = forms.get<frm_SetIS>();
        settings.show();
        settle();
        settings.txtSD.set_text(c.typed);
        settings.cmdApply.click();
        settle();
        EXPECT_EQ(ui.message_texts(),
                  c.taken ? std::vector<std::string>{} : std::vector<std::string>{settings_refusal});
        EXPECT_EQ(forms.is_loaded<frm_SetIS>(), !c.taken);
        EXPECT_EQ(store->setSD_IS, Value(c.taken.value_or(3.0)));
        if (forms.is_loaded<frm_SetIS>()) settings.cmdCancel.click();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
