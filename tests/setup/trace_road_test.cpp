// The trace-element road out of Step 1: files chosen, OK, internal standard,
// Next, and the window that follows: Step 2, the missing-isotope warning or
// the dwell-time warning; the counts turned into cps whenever the dwell
// times change; reference files made without an internal standard.

#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "setup/frm_dwell.h"
#include "setup/frm_missing_iso.h"
#include "timesel/frm2_time.h"
#include "trace_fixture.h"

namespace tarvik {
namespace {

class TraceRoad : public testing::TraceStep1 {
protected:
    // The Step 1 window must be gone and `form` the one window shown.
    template <class T>
    T& shown_after_step1() {
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        EXPECT_TRUE(forms.is_loaded<T>());
        T& form = forms.get<T>();
        EXPECT_TRUE(form.visible());
        return form;
    }

    // A dwell-time file of (isotope, ms) records.
    std::string dwell_file(const std::string& name, const std::vector<std::pair<std::string, double>>& times) {
        std::string text = "\"Dwell times of the test\",\"ms\"\r\n";
        for (const auto& [isotope, ms] : times) text += "\"" + isotope + "\"," + decimal(ms) + "\r\n";
        return data_file(name, text);
    }

    // Counts(t, i) as the raw value over a dwell time in seconds.
    void expect_cps_over(int i, double seconds) const {
        for (int t = 1; t <= store->Num_Slices; ++t) {
            EXPECT_DOUBLE_EQ(store->Counts(t, i), store->Raw_Counts(t, i) / seconds)
                << "slice " << t << " column " << i;
        }
    }
};

TEST_F(TraceRoad, FromTheStartKitThroughOkAndTheInternalStandardToTimeSelection) {
    frm1_Settings& w = start(0);
    choose_kit_files(w);
    EXPECT_EQ(w.lblCSV.caption(), "  example-1.csv  ");
    EXPECT_EQ(w.lblSTC.caption(), "  NIST610-GeoReM.stc  ");
    EXPECT_EQ(w.lblSTM.caption(), "  nbs-610-2004-12-19-1.stm  ");
    EXPECT_EQ(w.lblBLK.caption(), "  2004-12-19-a.blk  ");
    EXPECT_EQ(w.comboIso.list_count(), store->Num_Iso + 1);
    EXPECT_EQ(w.comboIso.text(), "Ca43");  // the settings' internal standard, found again by name

    w.txtDwell.set_text("20");
    w.cmdOK.click();
    EXPECT_EQ(store->Process_Data_File, 1);
    EXPECT_EQ(store->Blank_From_Data, 0);
    EXPECT_EQ(store->Dwell_From_File, 0);
    EXPECT_DOUBLE_EQ(store->Uniform_Dwell, 0.02);
    for (int i = 1; i <= store->Num_Iso; ++i) EXPECT_EQ(store->Dwell[i], 0.02);
    // Confirmed: the file choice frozen, the internal standards open.
    EXPECT_TRUE(w.cmdNext.visible());
    EXPECT_FALSE(w.cmdOK.visible());
    EXPECT_FALSE(w.cmdLoadCSV.visible());
    EXPECT_TRUE(w.comboIso.enabled());

    enter_first_standard(w, "Mn55", "50", "1");
    EXPECT_EQ(store->IS_Index1, 12);
    EXPECT_EQ(store->IS_Name1, "Mn55");
    w.cmdNext.click();
    settle();

    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    shown_after_step1<frm2_Time>();
    EXPECT_FALSE(forms.is_loaded<frm_MissingIso>());
    EXPECT_FALSE(forms.is_loaded<frm_Dwell>());
    EXPECT_EQ(store->IS_Conc1, 50.0);
    EXPECT_EQ(store->IS_Err1, 1.0);
    // Step 1 asked for new full-scale tops, which Step 2's first drawing took.
    EXPECT_FALSE(store->Rescale_Pict1 || store->Rescale_Pict2);
    EXPECT_GT(store->YMax_Full1, 0.0);
    EXPECT_GT(store->YMax_Full2, 0.0);
    EXPECT_EQ(store->Iso_IS[6], 12);  // Ca43 normalised by Mn55
    EXPECT_EQ(store->Iso_Stc_Conc[6], 81480.0);
    EXPECT_EQ(store->Blank_Mean[6], 310.714);
    EXPECT_FALSE(quit);
}

TEST_F(TraceRoad, AnIsotopeAbsentFromTheCompositionFileShowsTheMissingIsotopeWarning) {
    frm1_Settings& w = start(0);
    browse(w.cmdLoadCSV, data_file("with-ir.csv", csv_export({"Ca43", "Mn55", "Ir193", "Co59"})));
    w.cmdOK.click();  // blank from the data file, uniform dwell time: the kit's choice
    enter_first_standard(w, "Ca43", "71500", "1000");
    w.cmdNext.click();
    settle();

    frm_MissingIso& warning = shown_after_step1<frm_MissingIso>();
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    EXPECT_EQ(warning.caption(), "TARVIK  Warning Message");
    EXPECT_EQ(warning.lblSTC.caption(), "Ir193");
    EXPECT_EQ(warning.lblSTM.caption(), "Ir193");
    EXPECT_EQ(warning.lblBLK.caption(), "");  // the blank comes from the data
    EXPECT_EQ(warning.lblIS.caption(), "");
    EXPECT_EQ(warning.lblRizsa(1).caption(), "The following isotopes are missing in the Standard Composition File:");
    EXPECT_EQ(warning.cmdCont.caption(), "Continue without calculation of these isotopes");
    EXPECT_EQ(store->Iso_Missing[3], 1);
    EXPECT_EQ(store->Iso_Missing[4], 0);

    warning.cmdCont.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_MissingIso>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
    EXPECT_EQ(store->Iso_Missing[3], 1);  // left out of the concentrations
}

TEST_F(TraceRoad, ColumnsThatNoInternalStandardNormalisesAreListedInTheWarning) {
    start_up(0);
    store->setPeriod = 1;  // by the periodic table, which assigns Ca alone
    for (int cell = 1; cell <= kPeriodicCells; ++cell) {
        store->setPeriodIS[cell] = store->setPeriodEle[cell].text() == "Ca" ? Value("Ca43") : Value("");
    }
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("two.csv", csv_export({"Ca43", "Mn55", "Co59"})));
    w.cmdOK.click();
    enter_first_standard(w, "Ca43", "71500", "1000");
    w.cmdNext.click();
    settle();
    frm_MissingIso& warning = shown_after_step1<frm_MissingIso>();
    EXPECT_EQ(warning.lblIS.caption(), "Mn55,  Co59");
    EXPECT_EQ(warning.lblSTC.caption(), "");
}

TEST_F(TraceRoad, ADwellFileWithoutTwoIsotopesShowsTheDwellWarningAndContinueGivesThemTheShortestTime) {
    start_up(0);
    store->setCPS_IS = 0;  // the data hold counts
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("five.csv", csv_export({"Ca43", "Mn55", "Co59", "Ni60", "Cu63"})));
    w.optDWEfile.set_value(true);
    browse(w.cmdLoadDWE, dwell_file("three.dwe", {{"Ca43", 10}, {"Mn55", 5}, {"Co59", 0}}));
    EXPECT_EQ(w.lblDWE.caption(), "  three.dwe  ");
    w.cmdOK.click();
    // OK takes the file's times; the settings' uniform time stands in for the missing ones.
    EXPECT_EQ(store->Dwell[1], 0.01);
    EXPECT_EQ(store->Dwell[2], 0.005);
    EXPECT_EQ(store->Dwell[3], 0.0);
    EXPECT_FALSE(store->Dwell[4].has_value());
    EXPECT_FALSE(store->Dwell[5].has_value());
    expect_cps_over(2, 0.005);
    expect_cps_over(4, 0.01);

    enter_first_standard(w, "Ca43", "71500", "1000");
    w.cmdNext.click();
    settle();
    frm_Dwell& warning = shown_after_step1<frm_Dwell>();
    EXPECT_EQ(warning.caption(), "TARVIK  Warning Message");
    EXPECT_EQ(warning.lblDWE.caption(), "Ni60,  Cu63");
    EXPECT_EQ(warning.lblRizsa(2).caption(), "CONCENTRATIONS WILL BE INCORRECT!");

    warning.cmdCont.click();
    settle();
    // The shortest dwell time above 0, not the record of 0 ms.
    EXPECT_EQ(store->Dwell[4], 0.005);
    EXPECT_EQ(store->Dwell[5], 0.005);
    EXPECT_EQ(store->Dwell[3], 0.0);
    expect_cps_over(4, 0.005);
    expect_cps_over(5, 0.005);
    EXPECT_FALSE(store->Dwell_Warn_Accepted);
    EXPECT_FALSE(forms.is_loaded<frm_Dwell>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

TEST_F(TraceRoad, DwellWarningReadsByTheDataTypeAndGivesEveryColumn100000sWhenNoneHasATime) {
    start_up(0);  // the kit's data hold cps
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("two.csv", csv_export({"Ca43", "Mn55"})));
    w.optDWEfile.set_value(true);
    browse(w.cmdLoadDWE, dwell_file("other.dwe", {{"Pb206", 10}}));
    w.cmdOK.click();
    w.cmdNext.click();
    settle();
    frm_Dwell& warning = shown_after_step1<frm_Dwell>();
    EXPECT_EQ(warning.lblRizsa(2).caption(),
              "The lack of the dwell times does not allow to calculate the errors of the concentrations.");
    warning.cmdCont.click();
    settle();
    EXPECT_EQ(store->Dwell[1], 100000.0);
    EXPECT_EQ(store->Dwell[2], 100000.0);
}

TEST_F(TraceRoad, EveryChangeOfTheDwellTimesTurnsTheCountsIntoCpsAnew) {
    start_up(0);
    store->setCPS_IS = 0;
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("counts.csv", csv_export({"Ca43", "Mn55", "Co59"})));
    for (int i = 1; i <= 3; ++i) expect_cps_over(i, 0.01);  // the settings' 10 ms at the load

    w.txtDwell.set_text("20");
    w.cmdOK.click();
    for (int i = 1; i <= 3; ++i) expect_cps_over(i, 0.02);
    w.cmdBack.click();
    w.txtDwell.set_text("5");
    w.cmdOK.click();
    for (int i = 1; i <= 3; ++i) expect_cps_over(i, 0.005);

    // From a dwell-time file: OK matches it, and a file loaded while the run
    // takes its times from a file applies at once.
    w.cmdBack.click();
    w.optDWEfile.set_value(true);
    browse(w.cmdLoadDWE, dwell_file("a.dwe", {{"Ca43", 40}, {"Mn55", 25}, {"Co59", 50}}));
    w.cmdOK.click();
    expect_cps_over(1, 0.04);
    expect_cps_over(2, 0.025);
    w.cmdBack.click();
    browse(w.cmdLoadDWE, dwell_file("b.dwe", {{"Ca43", 8}, {"Mn55", 16}, {"Co59", 32}}));
    expect_cps_over(1, 0.008);
    expect_cps_over(3, 0.032);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

TEST_F(TraceRoad, ADwellFileLoadedWhileTheRunTakesTheUniformTimeChangesNothingYet) {
    start_up(0);
    store->setCPS_IS = 0;
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("counts.csv", csv_export({"Ca43", "206Pb"})));
    w.optDWEfile.set_value(true);  // on screen only: the run's source is still the uniform time
    browse(w.cmdLoadDWE, dwell_file("pb.dwe", {{"Ca43", 40}, {"Pb206", 40}}));
    EXPECT_EQ(store->Dwell[1], 0.01);
    expect_cps_over(1, 0.01);
    // OK takes the file: a record named Pb206 is no time for the column 206Pb.
    w.cmdOK.click();
    EXPECT_EQ(store->Dwell[1], 0.04);
    EXPECT_FALSE(store->Dwell[2].has_value());
}

TEST_F(TraceRoad, MakingAReferenceFileGoesToStepTwoWithoutAskingForAnInternalStandard) {
    for (OptionButton frm1_Settings::*type : {&frm1_Settings::optCreatSTM, &frm1_Settings::optCreatBLK}) {
        SCOPED_TRACE(type == &frm1_Settings::optCreatSTM ? "standard measurement file" : "blank file");
        start_up(0);
        store->IS_Name1 = "Ir193";  // an internal standard no reference file holds
        frm1_Settings& w = show_new_step1();
        browse(w.cmdLoadCSV, data_file("ir.csv", csv_export({"Ir193", "Ca43"})));
        EXPECT_EQ(store->IS_Index1, 1);
        (w.*type).set_value(true);
        EXPECT_EQ(w.cmdOK.caption(), "Next Step");
        w.cmdOK.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        shown_after_step1<frm2_Time>();
        EXPECT_FALSE(store->Dwell_Warn_Accepted);
        EXPECT_EQ(store->Process_Data_File, 0);
        EXPECT_EQ(store->Create_STM_File + store->Create_BLK_File, 1);
        forms.get<frm2_Time>().unload();
        settle();
    }
}

TEST_F(TraceRoad, AnInternalStandardAbsentFromAReferenceFileKeepsStepOneOpen) {
    frm1_Settings& w = start(0);
    browse(w.cmdLoadCSV, data_file("ir.csv", csv_export({"Ca43", "Ir193"})));
    w.cmdOK.click();
    enter_first_standard(w, "Ir193", "10", "1");
    w.cmdNext.click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected internal standard (Ir193) is not present in "
                                                           "the Standard Composition File."});
    EXPECT_TRUE(forms.is_loaded<frm1_Settings>());
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    EXPECT_FALSE(store->Dwell_Warn_Accepted);
    EXPECT_TRUE(w.cmdNext.visible());  // still confirmed: another standard, then Next again

    enter_first_standard(w, "Ca43", "71500", "1000");
    w.cmdNext.click();
    settle();
    shown_after_step1<frm_MissingIso>();
}

TEST_F(TraceRoad, BackFromEitherWarningRestoresTheFileChoiceAsStepOnesBackDoes) {
    start_up(0, 3);
    store->Dwe_File = "empty.dwe";  // a dwell-time file without records: every column misses its time
    store->Dwe_Count = 0;
    for (const bool dwell_warning : {false, true}) {
        SCOPED_TRACE(dwell_warning ? "frm_Dwell" : "frm_MissingIso");
        frm1_Settings& w = show_new_step1();
        if (!dwell_warning) browse(w.cmdLoadCSV, data_file("ir.csv", csv_export({"Ca43", "Si29", "Ca44", "Ir193"})));
        w.optDWEfile.set_value(dwell_warning);
        w.optDweUni.set_value(!dwell_warning);
        w.cmdOK.click();
        w.cmdBack.click();
        const std::vector<std::string> after_back = panel_state(w);
        EXPECT_TRUE(w.cmdOK.visible());
        EXPECT_FALSE(w.comboIso3.enabled());

        // Step 1 entered again with the data kept opens confirmed; Back of
        // a warning undoes all of it, the second and third rows included.
        store->Sel_Ready = true;
        w.cmdOK.click();
        w.cmdNext.click();
        settle();
        if (dwell_warning) {
            ASSERT_TRUE(forms.is_loaded<frm_Dwell>());
            forms.get<frm_Dwell>().cmdBack.click();
        } else {
            ASSERT_TRUE(forms.is_loaded<frm_MissingIso>());
            forms.get<frm_MissingIso>().cmdBack.click();
        }
        settle();
        EXPECT_FALSE(forms.is_loaded<frm_Dwell>() || forms.is_loaded<frm_MissingIso>());
        ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
        frm1_Settings& again = forms.get<frm1_Settings>();
        EXPECT_TRUE(again.visible());
        EXPECT_EQ(panel_state(again), after_back);
        store->Sel_Ready = false;
    }
}

}  // namespace
}  // namespace tarvik
