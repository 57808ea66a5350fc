// The trace-element Step 2 window: as the start kit's road opens it (Step 1's
// Next with Ca43 as internal standard on example-1.csv), and its load and
// activation for other data put into the store.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/help_documents.h"
#include "core/plots/axis_levels.h"
#include "core/support/skip_unless_ci.h"
#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"
#include "settings/frm_set_is.h"
#include "setup/frm_missing_iso.h"
#include "step2_fixture.h"
#include "timesel/frm2_up.h"
#include "plot_press.h"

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

// Temora-6 opened after the NIST 610 export of its session, whose intervals
// it keeps (both have 122 slices): the first drawing puts the result axis
// where every later one does.
TEST_F(TraceWindowRoad, AFileThatKeepsTheIntervalsIsDrawnAtItsOwnScaleFromTheFirstDrawing) {
    const std::filesystem::path folder = TARVIK_REALDATA_DIR;
    if (!std::filesystem::exists(folder / "agilent_counts_2014_Temora_spot6.csv"))
        TARVIK_SKIP_UNLESS_CI("no real data at " + folder.string());
    frm1_Settings& step1 = start(0);
    browse(step1.cmdLoadSTC, kit_file("NIST610-GeoReM.stc"));
    browse(step1.cmdLoadSTM, kit_file("nbs-610-2004-12-19-1.stm"));
    const auto to_step2 = [&](const char* name) -> frm2_Time& {
        frm1_Settings& w = forms.get<frm1_Settings>();
        browse(w.cmdLoadCSV, (folder / name).string());
        w.cmdOK.click();
        choose(w.comboIso, "Si29");
        w.cmdNext.click();
        settle();
        // Some isotopes of the session are not in the kit's standard files.
        if (forms.is_loaded<frm_MissingIso>()) forms.get<frm_MissingIso>().cmdCont.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        return forms.get<frm2_Time>();
    };
    frm2_Time& glass = to_step2("agilent_counts_2014_NIST610_spot02.csv");
    ASSERT_EQ(store->setRatio_ppmIS.num(), 1);
    testing::press_slice(glass.pict1, 5, store->Num_Slices, Qt::LeftButton, Qt::ShiftModifier);
    testing::press_slice(glass.pict1, 40, store->Num_Slices, Qt::RightButton, Qt::ShiftModifier);
    testing::press_slice(glass.pict1, 50, store->Num_Slices);
    testing::press_slice(glass.pict1, 110, store->Num_Slices, Qt::RightButton);
    glass.cmdBack.click();
    settle();

    frm2_Time& w = to_step2("agilent_counts_2014_Temora_spot6.csv");
    ASSERT_EQ(store->Sel_Start, 50);
    const std::string first_top = w.lblMaxIIS.caption();
    // The preview computes the blank-corrected signal of the whole file; a redraw follows.
    w.cmdShowConc.click();
    settle();
    store->Rescale_Pict2 = true;
    w.draw_all();
    EXPECT_EQ(w.lblMaxIIS.caption(), first_top);
}

// Temora-6 opened with the intervals kept after each road through Step 2 on
// the NIST 610 glass of its session (both exports have 122 slices): after
// processing the glass, after making a standard measurement file of it and
// after making a blank file of it. The first drawing puts the result axis
// where a new mark of the same interval puts it.
TEST_F(TraceWindowRoad, EveryRoadIntoStepTwoDrawsAKeptIntervalAtItsOwnScaleFirst) {
    const std::filesystem::path realdata = TARVIK_REALDATA_DIR;
    if (!std::filesystem::exists(realdata / "agilent_counts_2014_Temora_spot6.csv"))
        TARVIK_SKIP_UNLESS_CI("no real data at " + realdata.string());
    struct Road {
        const char* name;
        OptionButton TracePanel::*type;
        std::string made;  // the reference file Step 3 writes of the glass, empty when it is processed
        int sel_start, sel_end;  // a blank file is made of the gas blank
    };
    const Road roads[] = {{"data file", &TracePanel::optData, "", 50, 110},
                          {"standard measurement file", &TracePanel::optCreatSTM, "glass.stm", 50, 110},
                          {"blank file", &TracePanel::optCreatBLK, "glass.blk", 5, 40}};
    start(0);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        frm1_Settings& glass_step1 = forms.get<frm1_Settings>();
        (glass_step1.*road.type).set_value(true);
        glass_step1.optBfromData.set_value(true);
        browse(glass_step1.cmdLoadSTC, kit_file("NIST610-GeoReM.stc"));
        browse(glass_step1.cmdLoadSTM, kit_file("nbs-610-2004-12-19-1.stm"));
        frm2_Time& glass = open_in_step2((realdata / "agilent_counts_2014_NIST610_spot02.csv").string());
        mark_by_presses(glass, 5, 40, road.sel_start, road.sel_end);
        if (!road.made.empty()) {
            ui.queue_answer(MsgAnswer::No);  // the glass's blank is noisy: no test of it
            glass.cmdNext.click();
            settle();
            ui.queue_path((folder_ / "data" / road.made).string());
            forms.get<frm3_Matrix>().cmdNext.click();
            settle();
            EXPECT_TRUE(std::filesystem::exists(folder_ / "data" / road.made));
        } else {
            glass.cmdBack.click();
            settle();
        }
        ui = ScriptedUi{};

        frm1_Settings& step1 = forms.get<frm1_Settings>();
        if (step1.cmdBack.visible()) step1.cmdBack.click();
        step1.optData.set_value(true);
        if (road.made == "glass.blk") {
            step1.optBLKfile.set_value(true);
            browse(step1.cmdLoadBLK, (folder_ / "data" / road.made).string());
        }
        if (road.made == "glass.stm") browse(step1.cmdLoadSTM, (folder_ / "data" / road.made).string());
        frm2_Time& w = open_in_step2((realdata / "agilent_counts_2014_Temora_spot6.csv").string());
        ASSERT_EQ(store->Sel_Start, road.sel_start);
        const std::string first_top = w.lblMaxIIS.caption();
        press_slice(w, road.sel_start);
        ASSERT_EQ(store->Sel_Start, road.sel_start);
        EXPECT_EQ(w.lblMaxIIS.caption(), first_top);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        save_picture(w, "trace-step2-temora-kept-after-" + (road.made.empty() ? std::string("glass") : road.made));
        w.cmdBack.click();
        settle();
    }
}

// The kit's example with a blank of one slice marked in the data: opening
// the file again keeps the intervals and tells once that the blank is too
// short, not once for the load and again for the window.
TEST_F(TraceWindowRoad, AKeptBlankOfOneSliceIsToldOnceWhenTheFileOpensAgain) {
    frm1_Settings& step1 = start(0);
    step1.optBfromData.set_value(true);
    frm2_Time& w = open_in_step2(kit_file("example-1.csv"), "Ca43");
    mark_by_presses(w, 20, 20, 100, 260);
    ASSERT_EQ(store->Blank_Start, 20);
    ASSERT_EQ(store->Blank_End, 20);
    w.cmdBack.click();
    settle();

    ui = ScriptedUi{};
    frm2_Time& again = open_in_step2(kit_file("example-1.csv"), "Ca43");
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_EQ(again.lblBLKtolig.caption(), "20 - 20");
    EXPECT_EQ(again.lblLow.caption(), "100");
}

}  // namespace
}  // namespace tarvik
