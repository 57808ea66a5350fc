// The panels of Step 1 and its dialogs as the user sees them, each checked
// whole and saved as a picture (in the build's picture folder) to be looked
// at.

#include <string>

#include "core/store/data_store.h"
#include "forms/window_layout_check.h"
#include "setup/frm_dwell.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_iso.h"
#include "setup/frm_missing_upb.h"
#include "setup/frm_paste.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

class Step1Layout : public testing::Step1Test {};

TEST_F(Step1Layout, TraceElementPanelInBothStates) {
    start_up(0, 3);
    const auto check = [&](frm1_Settings& w, const std::string& state) { look_at(w, "pict_IS-" + state); };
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
    // The panel runs past the foot of the window the mode sizes; what it holds is in sight.
    const auto check = [&](const std::string& state) {
        look_at(w, "pict_UT-" + state, {.may_run_past = {w.pict_UT.widget()}});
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
    look_at(w, "pict_DROM", {.may_run_past = {w.pict_DROM.widget()}});
}

TEST_F(Step1Layout, Dialogs) {
    start_up(1);
    store->Pos_Hg199 = 8;
    store->Pos_Hg201 = 9;
    frm_Hg_isot& hg = forms.get<frm_Hg_isot>();
    hg.show();
    settle();
    look_at(hg, "frm_Hg_isot");

    frm_Missing_UPb& missing = forms.get<frm_Missing_UPb>();
    missing.show();
    settle();
    look_at(missing, "frm_Missing_UPb");

    frmPaste& paste = forms.get<frmPaste>();
    paste.show();
    settle();
    look_at(paste, "frmPaste");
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
    look_at(missing, "frm_MissingIso");

    frm_Dwell& dwell = forms.get<frm_Dwell>();
    dwell.show();
    settle();
    look_at(dwell, "frm_Dwell");
}

}  // namespace
}  // namespace tarvik
