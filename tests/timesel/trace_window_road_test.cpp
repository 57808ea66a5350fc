// The trace-element Step 2 window: as the start kit's road opens it (Step 1's
// Next with Ca43 as internal standard on example-1.csv), and its load and
// activation for other data put into the store.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/help_documents.h"
#include "core/plots/axis_levels.h"
#include "core/store/data_store.h"
#include "settings/frm_set_is.h"
#include "step2_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

class TraceWindowRoad : public testing::Step2Road {
protected:
    // Columns named A1, A2, ... of 10 slices, the first the internal standard.
    void put_measurement(int columns) {
        DataStore& s = *store;
        s.Num_Iso = columns;
        s.Num_Slices = 10;
        for (int i = 1; i <= columns; ++i) {
            s.Iso_Name[i] = "A" + std::to_string(i);
            s.Iso_IS[i] = 1;
            for (int t = 1; t <= 10; ++t) s.Counts(t, i) = 100.0 * i + t;
        }
        s.IS_Index1 = 1;
        s.Process_Data_File = 1;
        s.Blank_From_Data = 1;
    }
};

TEST_F(TraceWindowRoad, TheStartKitRoadOpensStepTwoOnExampleOne) {
    frm2_Time& w = through_step1(start(0));
    EXPECT_EQ(w.caption(), "TARVIK  -  Step 2: Time Selection");
    EXPECT_EQ(w.lblmicsoda.caption(), "  example-1.csv  ");
    EXPECT_EQ(w.lblMeasTot.caption(), "270");
    // 33 isotopes in two columns.
    EXPECT_TRUE(w.pictAllIso.visible());
    EXPECT_EQ(w.pictAllIso.width(), 2360);
    EXPECT_EQ(w.pictAllIso.height(), 6855);
    EXPECT_EQ(w.cmdSel.top(), 6480);
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(w.chkIs(k).visible(), k <= 33) << k;
    EXPECT_EQ(w.chkIs(26).left(), 1440);
    EXPECT_EQ(w.chkIs(26).top(), 360);
    EXPECT_EQ(w.chkIs(6).caption(), "Ca43");
    EXPECT_EQ(w.chkIs(33).value(), 1);
    // The five zero counts of Ca43 became the stand-in of a missing signal.
    ASSERT_EQ(store->Iso_Name[6], "Ca43");
    int stand_ins = 0;
    for (int t = 1; t <= store->Num_Slices; ++t) {
        EXPECT_NE(store->Counts(t, 6), 0.0) << t;
        stand_ins += store->Counts(t, 6) == 1e-7;
    }
    EXPECT_EQ(stand_ins, 5);
    EXPECT_EQ(w.lblIIS(2).caption(), "Concentration [ppm]");
    EXPECT_EQ(w.cmdHorizLines.caption(), "Horiz. lines OFF");
    EXPECT_TRUE(w.cmdHorizLines.visible());

    // A logarithmic axis up to 30 000 000 with all seven decade labels.
    EXPECT_EQ(largest_shown_count(*store), 27489200);
    EXPECT_EQ(w.lbluppScal.caption(), "27489200");
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, std::log(3e7));
    EXPECT_FALSE(w.lblMaxCps.visible());
    for (Label* label : w.decade_labels()) EXPECT_TRUE(label->visible()) << label->caption();
    EXPECT_EQ(store->Plot_Drawn, 1);
    EXPECT_TRUE(store->Rescale_Pict1 == false && store->Rescale_Pict2 == false);
    EXPECT_DOUBLE_EQ(store->YMax_Full1, 3e7);

    // setLinearIS 1: the same top, three grid lines.
    store->Lin_Scale = true;
    w.hide();
    w.show();
    EXPECT_TRUE(w.optLi.value());
    EXPECT_TRUE(w.lblMaxCps.visible());
    EXPECT_EQ(w.lblMaxCps.caption(), "30000000");
    int grid_lines = 0;
    for (const DrawCommand& c : w.pict1.canvas().commands())
        grid_lines += c.kind == DrawCommand::Kind::Line && c.colour == palette_colour(7);
    EXPECT_EQ(grid_lines, 3);
    for (Label* label : w.decade_labels()) EXPECT_FALSE(label->visible());
}

TEST_F(TraceWindowRoad, SettingsClosesTheWindowForTheInternalStandardDialog) {
    frm2_Time& w = through_step1(start(0));
    EXPECT_TRUE(w.hlp2(2).enabled());
    EXPECT_FALSE(w.hlp2(3).enabled());
    w.cmsSettings.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    EXPECT_EQ(store->Return_Tag, "back to time");
    ASSERT_TRUE(forms.is_loaded<frm_SetIS>());
    EXPECT_TRUE(forms.get<frm_SetIS>().visible());
    // Cancel brings a new trace window back.
    forms.get<frm_SetIS>().cmdCancel.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_Time>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
}

TEST_F(TraceWindowRoad, HelpOpensTheIntroductionOfTheProgramFolder) {
    frm2_Time& w = through_step1(start(0));
    w.hlp2(3).click();
    EXPECT_TRUE(ui.opened_documents().empty());
    w.hlp2(2).click();
    const std::string expected = (std::filesystem::path(store->Prog_Dir) / kIntroductionFileName).string();
    EXPECT_EQ(ui.opened_documents(), std::vector<std::string>{expected});
}

TEST_F(TraceWindowRoad, TheIsotopePanelHasOneColumnUpToTwentyFiveIsotopes) {
    start_up(0);
    for (const int columns : {25, 26, 60}) {
        SCOPED_TRACE(columns);
        put_measurement(columns);
        frm2_Time& w = forms.get<frm2_Time>();
        w.show();
        const bool two = columns > 25;
        EXPECT_EQ(w.pictAllIso.width(), two ? 2360 : 1395);
        EXPECT_EQ(w.pictAllIso.height(), 6855);
        EXPECT_EQ(w.cmdSel.top(), 6480);
        EXPECT_EQ(w.cmdSel.width(), two ? 2055 : 1095);
        EXPECT_EQ(w.chkIs(26).visible(), two);
        EXPECT_EQ(w.chkIs(50).visible(), columns == 60);
        EXPECT_EQ(w.lblOver50Iso.visible(), columns == 60);
        // Column 17 has a legend line only, column 18 a cross.
        EXPECT_EQ(w.lajn.contains(17), false);
        EXPECT_TRUE(w.lajn(18).visible());
        w.unload();
        settle();
    }
}

TEST_F(TraceWindowRoad, TheLoadTitlesTheResultPlotAndPatchesOnlyTheStandardsInUse) {
    start_up(0, 3);
    put_measurement(4);
    store->Counts(2, 1) = 0;
    store->Counts(3, 1) = 0.5;
    store->Counts(2, 2) = 0;
    store->Counts(2, 3) = 0;  // the third standard, not in use with two
    store->IS_Index2 = 2;
    store->IS_Index3 = 3;
    store->IS_Name1 = "A1";
    store->IS_Name2 = "A2";
    store->IS_Name3 = "A3";
    store->setISnum = 2;
    store->setRatio_ppmIS = 0;
    frm2_Time& w = forms.get<frm2_Time>();
    EXPECT_EQ(store->Counts(2, 1), 1e-7);
    EXPECT_EQ(store->Counts(3, 1), 0.5);
    EXPECT_EQ(store->Counts(2, 2), 1e-7);
    EXPECT_EQ(store->Counts(2, 3), 0.0);
    EXPECT_EQ(w.lblIIS(2).caption(), "Isotope / Internal Standard (A1, A2)");
    w.unload();
    settle();

    store->setISnum = 3;
    EXPECT_EQ(forms.get<frm2_Time>().lblIIS(2).caption(), "Isotope / Internal Standard (A1, A2, A3)");
    forms.get<frm2_Time>().unload();
    settle();
    store->setRatio_ppmIS = 2;
    EXPECT_EQ(forms.get<frm2_Time>().lblIIS(2).caption(), "Ratio of signals (cps/cps)");
    forms.get<frm2_Time>().unload();
    settle();

    // Making a reference file: no patch, no result plot.
    store->Process_Data_File = 0;
    store->Create_BLK_File = 1;
    store->Counts(5, 1) = 0;
    frm2_Time& reference = forms.get<frm2_Time>();
    EXPECT_EQ(store->Counts(5, 1), 0.0);
    EXPECT_FALSE(reference.lblIIS(2).visible());
    reference.show();
    for (const Control* hidden : std::initializer_list<const Control*>{
             &reference.pict2, &reference.lblMaxIIS, &reference.VScroll3, &reference.cmdShowConc,
             &reference.cmdAppQuick, &reference.lblBLKshow, &reference.lblBLKtolig}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_TRUE(reference.VScroll1.visible());
}

TEST_F(TraceWindowRoad, TheUPbWindowLoadsWithItsCaptionAndHeight) {
    start_up(1);
    frm2_UP& w = forms.get<frm2_UP>();
    EXPECT_EQ(w.caption(), "Tarv-AGE  -  Selection of time slices and results on screen");
    EXPECT_NEAR(w.height(), 11300, 15);
    EXPECT_EQ(w.pict2.left(), w.pict1.left());
    EXPECT_EQ(w.pict2.width(), w.pict1.width());
}

TEST_F(TraceWindowRoad, AWindowMaximisedLastTimeOpensMaximised) {
    start_up(0);
    put_measurement(3);
    store->Resize_State = ResizeState::Maximized;
    frm2_Time& w = forms.get<frm2_Time>();
    w.show();
    EXPECT_EQ(w.window_state(), WindowState::Maximized);
}

TEST_F(TraceWindowRoad, TheActivationSetsTheWindowUpForTheStore) {
    start_up(0);
    put_measurement(4);
    store->Iso_Show[2] = false;
    store->Head_Exists = store->Copy_Append = true;
    store->setRatio_ppmIS = 2;
    store->ratioName[0] = "A3";
    store->ratioName[1] = "Pb208";  // not among the data's isotopes
    store->setRatioShow[2] = 0;
    // From a blank file with a complete interval, the results are ready at once.
    store->Blank_From_Data = 0;
    store->Sel_Start = 2;
    store->Sel_End = 8;
    store->Sel_Count = 7;
    frm2_Time& w = forms.get<frm2_Time>();
    w.show();
    EXPECT_FALSE(store->Head_Exists || store->Copy_Append);
    EXPECT_EQ(w.chkIs(1).value(), 1);
    EXPECT_EQ(w.chkIs(2).value(), 0);
    EXPECT_EQ(store->Ratio_Pos[0], 3);
    EXPECT_EQ(store->Ratio_Pos[1], 0);
    EXPECT_EQ(w.lblRatio(0).caption(), "A3");
    EXPECT_EQ(w.lblRatio(1).caption(), "");
    EXPECT_EQ(w.chkR1.value(), 1);
    EXPECT_EQ(w.chkR2.value(), 0);
    EXPECT_TRUE(w.pictRatios.visible());
    EXPECT_EQ(w.pictRatios.left(), w.pict2.left() + w.pict2.width() + 240);
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
    EXPECT_TRUE(w.cmdShowConc.enabled() && w.cmdAppQuick.enabled() && w.cmdCopyRatios.enabled());
    EXPECT_FALSE(w.lblBLKshow.visible());
    EXPECT_EQ(w.lblLow.caption(), "2");
    EXPECT_EQ(w.lblUpp.caption(), "8");
    EXPECT_EQ(w.lblRatios.caption(), "Isotope/Internal Std.");
    for (const Control* upb : std::initializer_list<const Control*>{&w.cmdCopy, &w.cmdCopyHead, &w.cmdApp,
                                                                    &w.cmdNewFile, &w.cmdSett, &w.cmdCopySel}) {
        EXPECT_FALSE(upb->visible());
    }
    EXPECT_TRUE(w.cmdAppQuick.visible());
    EXPECT_EQ(w.VScroll1.min(), 1);
    EXPECT_EQ(w.VScroll1.max(), 100);
    EXPECT_TRUE(w.VScroll3.visible());
    EXPECT_TRUE(w.optLo.value());
    EXPECT_NEAR(w.height(), 8400, 15);
}

}  // namespace
}  // namespace tarvik
