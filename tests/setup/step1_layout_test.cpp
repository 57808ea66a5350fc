// The panels of Step 1 and its dialogs as the user sees them: every visible
// control inside its container and inside the visible part of the window,
// none over another, every caption whole. Each state is also saved as a
// picture (in the build's picture folder) to be looked at.

#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "forms/layout_check.h"
#include "setup/frm_dwell.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_iso.h"
#include "setup/frm_missing_upb.h"
#include "setup/frm_paste.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

using testing::expect_tidy;
using testing::visible_height;

class Step1Layout : public testing::Step1Test {};

TEST_F(Step1Layout, TraceElementPanelInBothStates) {
    start_up(0, 3);
    const auto check = [&](frm1_Settings& w, const std::string& state) {
        expect_tidy(
            {"pict_IS " + state,
             w.pict_IS.width(),
             visible_height(w, w.pict_IS, false),
             {&w.lblTitle_Trace, &w.lblRizsa(6), &w.frmProcessType, &w.lblRizsa(3), &w.cmdPaste,     &w.lblRizsa(2),
              &w.cmdLoadCSV,     &w.lblCSV,      &w.lblRizsa(1),    &w.cmdLoadSTC,  &w.lblSTC,       &w.cmdSTCinfo,
              &w.lblRizsa(0),    &w.cmdLoadSTM,  &w.lblSTM,         &w.Frame1,      &w.lblRizsa(11), &w.Frame2,
              &w.Frame3,         &w.cmdDWEinfo,  &w.cmdModiSet,     &w.cmdOK,       &w.cmdNext,      &w.cmdBack,
              &w.cmdClose,       &w.cmdSeq}});
        expect_tidy({"frmProcessType " + state,
                     w.frmProcessType.width(),
                     w.frmProcessType.height(),
                     {&w.optData, &w.optCreatSTM, &w.optCreatBLK}});
        expect_tidy({"Frame1 " + state,
                     w.Frame1.width(),
                     w.Frame1.height(),
                     {&w.optBfromData, &w.optBLKfile, &w.cmdLoadBLK, &w.lblBLK}});
        expect_tidy({"Frame3 " + state,
                     w.Frame3.width(),
                     w.Frame3.height(),
                     {&w.optDweUni, &w.txtDwell, &w.lblDweMS, &w.optDWEfile, &w.cmdLoadDWE, &w.lblDWE}});
        std::vector<const Control*> rows = {&w.lblIntHead};
        for (int row = 1; row <= 3; ++row) {
            rows.insert(rows.end(), {&w.lblISrow(row), &w.lblISconc(row), &w.lblISerr(row)});
        }
        for (Control* input : w.internal_standard_inputs()) rows.push_back(input);
        expect_tidy({"Frame2 " + state, w.Frame2.width(), w.Frame2.height(), rows});
        save_picture(w, "pict_IS-" + state);
    };
    // The start kit: blank from the data, one dwell time for all isotopes.
    check(show_new_step1(), "start-kit");

    // Every file row shown, names as long as an instrument writes them.
    store->Data_File = "agilent_cps_2015_91500_spot9.csv";
    store->Stc_File = "NIST610-GeoReM.stc";
    store->Blk_File = "2004-12-19-a.blk";
    store->Dwe_File = "Tarvik-default.dwe";
    store->Blank_From_Data = 0;
    store->Dwell_From_File = 1;
    frm1_Settings& w = show_new_step1();
    check(w, "file-choice");
    w.cmdOK.click();
    ASSERT_TRUE(w.cmdNext.visible());
    check(w, "confirmed");
}

TEST_F(Step1Layout, UPbPanelBeforeAndAfterTheProcessingWay) {
    frm1_Settings& w = start(1);
    const auto check = [&](const std::string& state) {
        expect_tidy(
            {"pict_UT " + state,
             w.pict_UT.width(),
             visible_height(w, w.pict_UT, true),
             {&w.lblTitle_UP, &w.lblVersion_UP, &w.Picture3, &w.lblRizsa(24), &w.cmdChooseUP, &w.lblUP, &w.cmdPaste1,
              &w.lblRizsa(25), &w.cmdChooseSET, &w.lblUPset, &w.cmdSet_1, &w.cmdOK1, &w.cmdExitUP}});
        expect_tidy({"Picture3 " + state,
                     w.Picture3.width(),
                     w.Picture3.height(),
                     {&w.cmdIndividual, &w.lblRizsa(26), &w.Line4, &w.lblRizsa(27), &w.cmdCreate, &w.cmdOpenMaster}});
        save_picture(w, "pict_UT-" + state);
    };
    store->Data_File = "agilent_cps_2015_91500_spot9.csv";
    w.hide();
    w.show();
    check("way-to-choose");
    w.cmdIndividual.click();
    check("individual");
}

TEST_F(Step1Layout, DromPanel) {
    frm1_Settings& w = start(3);
    store->Data_File = "solution-run-07.csv";
    w.hide();
    w.show();
    expect_tidy({"pict_DROM",
                 w.pict_DROM.width(),
                 visible_height(w, w.pict_DROM, true),
                 {&w.lblTitle_DROM, &w.lblVersion_DROM, &w.lblFileSelection_DROM, &w.lblRizsa(36), &w.Command15,
                  &w.lblDROM, &w.cmdPaste_DROM, &w.Command9, &w.cmdExitDROM}});
    save_picture(w, "pict_DROM");
}

TEST_F(Step1Layout, Dialogs) {
    start_up(1);
    store->Pos_Hg199 = 8;
    store->Pos_Hg201 = 9;
    frm_Hg_isot& hg = forms.get<frm_Hg_isot>();
    hg.show();
    settle();
    expect_tidy(
        {"frm_Hg_isot", hg.scale_width(), hg.scale_height(), {&hg.Label1, &hg.Label2, &hg.Frame1, &hg.chkHgMoreFix}});
    expect_tidy({"Frame1",
                 hg.Frame1.width(),
                 hg.Frame1.height(),
                 {&hg.opt198, &hg.opt199, &hg.opt200, &hg.opt201, &hg.opt202}});
    save_picture(hg, "frm_Hg_isot");

    frm_Missing_UPb& missing = forms.get<frm_Missing_UPb>();
    missing.show();
    settle();
    expect_tidy({"frm_Missing_UPb",
                 missing.scale_width(),
                 missing.scale_height(),
                 {&missing.lblIntro, &missing.lblLista, &missing.lblNotRecognised, &missing.lblDefaultCause,
                  &missing.lblNameCause, &missing.lblFormatsHead, &missing.lblFormats, &missing.cmdSorry}});
    save_picture(missing, "frm_Missing_UPb");

    frmPaste& paste = forms.get<frmPaste>();
    paste.show();
    settle();
    expect_tidy({"frmPaste",
                 paste.scale_width(),
                 paste.scale_height(),
                 {&paste.lblError, &paste.lblCheck, &paste.lblHowTo, &paste.lblBlock, &paste.lblFormat, &paste.lblLines,
                  &paste.lblFirstLine, &paste.lblOtherLines, &paste.lblWarning, &paste.grdExample,
                  &paste.lblExampleFile, &paste.cmdClose}});
    save_picture(paste, "frmPaste");
}

TEST_F(Step1Layout, TraceElementWarnings) {
    start_up(0);
    store->Missing_In_Stc = "Ni60,  Cu63,  Zn66,  Rb85,  Sr88,  Y89,  Zr90,  Nb93,  Ba137,  La139,  Ce140,  Nd146,  ";
    store->Missing_In_Stm = "Ir193,  ";
    store->Missing_In_Blk = "Ir193,  Pt195,  ";
    store->Missing_In_IS = "Li7,  Na23,  ";
    store->Missing_In_Dwe = "Sm147,  Eu153,  Gd157,  Yb172,  Hf178,  Pb208,  Th232,  U238,  ";
    frm_MissingIso& missing = forms.get<frm_MissingIso>();
    missing.show();
    settle();
    std::vector<const Control*> controls = {&missing.lblSTC, &missing.lblSTM,  &missing.lblBLK,
                                            &missing.lblIS,  &missing.cmdBack, &missing.cmdCont};
    for (int k = 0; k <= 4; ++k) controls.push_back(&missing.lblRizsa(k));
    expect_tidy({"frm_MissingIso", missing.scale_width(), missing.scale_height(), controls});
    save_picture(missing, "frm_MissingIso");

    frm_Dwell& dwell = forms.get<frm_Dwell>();
    dwell.show();
    settle();
    expect_tidy(
        {"frm_Dwell",
         dwell.scale_width(),
         dwell.scale_height(),
         {&dwell.lblRizsa(0), &dwell.lblRizsa(1), &dwell.lblDWE, &dwell.lblRizsa(2), &dwell.cmdBack, &dwell.cmdCont}});
    save_picture(dwell, "frm_Dwell");
}

}  // namespace
}  // namespace tarvik
