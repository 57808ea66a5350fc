// The trace-element panel of Step 1 by itself: the processing types and
// sources, what the window's load and activation restore, the file buttons,
// the checks of OK and Next, the internal-standard lists and the two states.

#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/rewritten_in_place.h"
#include "core/support/writer_process.h"
#include "settings/frm_set_is.h"
#include "setup/frm_paste.h"
#include "trace_fixture.h"

namespace tarvik {
namespace {

using TracePanelTest = testing::TraceStep1;

// Each case turns on one processing type. The reference rows and the blank frame show only where
// the type needs them. The fourth case goes back to the data file after the measurement type, to
// prove the rows come back and not only that they start shown.
TEST_F(TracePanelTest, EachProcessingTypeShowsWhatItNeeds) {
    struct TypeCase {
        const char* name;
        // A pointer to the option member lets one table drive every option button through the same
        // loop.
        OptionButton frm1_Settings::*option;
        bool reference_rows, blank_frame;
        const char* ok_caption;
    };
    frm1_Settings& w = start(0);
    const std::vector<TypeCase> cases = {
        {"blank file", &frm1_Settings::optCreatBLK, false, false, "Next Step"},
        {"data file", &frm1_Settings::optData, true, true, "OK"},
        {"standard measurement file", &frm1_Settings::optCreatSTM, false, true, "Next Step"},
        {"data file again", &frm1_Settings::optData, true, true, "OK"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        (w.*c.option).set_value(true);
        // These controls belong to the reference rows and follow reference_rows together, so a
        // control that stays behind fails the case by itself.
        for (const Control* control : std::vector<const Control*>{
                 &w.cmdLoadSTC, &w.cmdLoadSTM, &w.cmdSTCinfo, &w.cmdDWEinfo, &w.lblSTC, &w.lblSTM, &w.lblRizsa(0),
                 &w.lblRizsa(1), &w.Frame3, &w.lblRizsa(11), &w.Frame2})
            EXPECT_EQ(control->visible(), c.reference_rows);
        EXPECT_EQ(w.Frame1.visible(), c.blank_frame);
        EXPECT_EQ(w.cmdOK.caption(), c.ok_caption);
        // The data file row, the paste, the settings and Exit stay.
        for (const Control* control : std::vector<const Control*>{&w.cmdLoadCSV, &w.lblCSV, &w.lblRizsa(2), &w.cmdPaste,
                                                                  &w.cmdModiSet, &w.cmdClose})
            EXPECT_TRUE(control->visible());
    }
}

// In the kit the blank comes from the data and the dwell time is uniform. Each source hides its
// file row until its file option is set, and hides it again when the option is set back.
TEST_F(TracePanelTest, BlankAndDwellSourcesShowTheirFileRows) {
    frm1_Settings& w = start(0);  // the kit: blank from the data, uniform dwell time
    EXPECT_TRUE(w.optBfromData.value());
    EXPECT_FALSE(w.cmdLoadBLK.visible());
    w.optBLKfile.set_value(true);
    EXPECT_TRUE(w.cmdLoadBLK.visible());
    EXPECT_TRUE(w.lblBLK.visible());
    w.optBfromData.set_value(true);
    EXPECT_FALSE(w.cmdLoadBLK.visible());
    EXPECT_FALSE(w.lblBLK.visible());

    EXPECT_TRUE(w.optDweUni.value());
    EXPECT_TRUE(w.cmdDWEinfo.visible());
    // The dwell information button stays visible in both states. It is only enabled with a dwell
    // file, while the uniform text box is enabled only without one.
    EXPECT_FALSE(w.cmdDWEinfo.enabled());
    w.optDWEfile.set_value(true);
    EXPECT_TRUE(w.cmdLoadDWE.visible());
    EXPECT_TRUE(w.lblDWE.visible());
    EXPECT_FALSE(w.txtDwell.enabled());
    EXPECT_TRUE(w.cmdDWEinfo.enabled());
    w.optDweUni.set_value(true);
    EXPECT_FALSE(w.cmdLoadDWE.visible());
    EXPECT_FALSE(w.lblDWE.visible());
    EXPECT_TRUE(w.txtDwell.enabled());
    EXPECT_FALSE(w.cmdDWEinfo.enabled());
}

// The load takes Blank_From_Data, Dwell_From_File and Sel_Ready from the store. With {0, 1, kept},
// for example, the blank file's Browse shows, the dwell Browse hides, and Next replaces OK with
// the lists enabled.
TEST_F(TracePanelTest, TheLoadTakesOverTheRunsFilesAndSources) {
    struct LoadCase {
        int blank_from_data, dwell_from_file;
        bool sel_ready;
        bool blank_browse, dwell_browse, confirmed;
    };
    const std::vector<LoadCase> cases = {
        {1, 0, false, false, false, false},
        {0, 1, false, true, true, false},
        // Entered again with the data kept: confirmed at once; the blank
        // file's Browse shows again, the dwell file's does not.
        {0, 1, true, true, false, true},
        {1, 0, true, false, false, true},
    };
    start_up(0);
    // Uniform_Dwell is kept in seconds and shown in milliseconds: 0.0005 s is expected as "0.5" at
    // the check below.
    store->Uniform_Dwell = 0.0005;
    store->Blk_File = "run.blk";
    store->Dwe_File = "run.dwe";
    for (const LoadCase& c : cases) {
        // The trace reads like "01 kept", with blank_from_data and dwell_from_file as digits.
        SCOPED_TRACE(std::to_string(c.blank_from_data) + std::to_string(c.dwell_from_file) +
                     (c.sel_ready ? " kept" : ""));
        store->Blank_From_Data = c.blank_from_data;
        store->Dwell_From_File = c.dwell_from_file;
        store->Sel_Ready = c.sel_ready;
        // A new window for each case makes the load run again on the store as the case set it.
        frm1_Settings& w = show_new_step1();
        EXPECT_EQ(w.optBLKfile.value(), c.blank_from_data == 0);
        EXPECT_EQ(w.optBfromData.value(), c.blank_from_data == 1);
        EXPECT_EQ(w.optDWEfile.value(), c.dwell_from_file == 1);
        EXPECT_EQ(w.cmdLoadBLK.visible(), c.blank_browse);
        EXPECT_EQ(w.cmdLoadDWE.visible(), c.dwell_browse);
        EXPECT_EQ(w.lblDWE.visible(), c.dwell_from_file == 1);
        EXPECT_EQ(w.cmdDWEinfo.enabled(), c.dwell_from_file == 1);
        EXPECT_EQ(w.cmdNext.visible(), c.confirmed);
        EXPECT_EQ(w.cmdOK.visible(), !c.confirmed);
        EXPECT_EQ(w.comboIso.enabled(), c.confirmed);
        EXPECT_TRUE(w.optData.value());  // the processing type is not restored
        EXPECT_EQ(w.txtDwell.text(), "0.5");
        EXPECT_EQ(w.lblBLK.caption(), "  run.blk  ");
        EXPECT_EQ(w.lblDWE.caption(), "  run.dwe  ");
        EXPECT_EQ(w.lblCSV.caption(), "  example-1.csv  ");
        EXPECT_EQ(w.lblSTM.caption(), "  nbs-610-2004-12-19-1.stm  ");
        // Start-up names the composition file by its whole path: the label
        // shows its name, the tool tip the path.
        EXPECT_EQ(store->Stc_File, kit_file("NIST610-GeoReM.stc"));
        EXPECT_EQ(w.lblSTC.caption(), "  NIST610-GeoReM.stc  ");
        EXPECT_EQ(w.lblSTC.tool_tip_text(), store->Stc_File);
    }
}

// The confirmation hides every file button and Exit, greys the file choice, and enables the
// internal-standard inputs. Back undoes it.
TEST_F(TracePanelTest, ConfirmedStateFreezesTheFileChoiceAndOpensTheInternalStandards) {
    frm1_Settings& w = start(0, 3);
    // Disabled beforehand so that the check further down shows the confirmation leaves this button
    // as it found it, rather than enabling it.
    w.cmdSTCinfo.set_enabled(false);  // untouched by the confirmation
    w.cmdOK.click();
    for (const Control* hidden : std::vector<const Control*>{&w.cmdOK, &w.cmdClose, &w.cmdLoadCSV, &w.cmdLoadSTC,
                                                             &w.cmdLoadSTM, &w.cmdLoadBLK, &w.cmdLoadDWE, &w.cmdPaste})
        EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(w.cmdNext.visible());
    EXPECT_TRUE(w.cmdBack.visible());
    for (Control* input : w.internal_standard_inputs()) EXPECT_TRUE(input->enabled());
    for (const Control* greyed : std::vector<const Control*>{
             &w.lblCSV, &w.lblSTC, &w.lblSTM, &w.lblBLK, &w.lblDWE, &w.optData, &w.optCreatSTM, &w.optCreatBLK,
             &w.optBfromData, &w.optBLKfile, &w.optDWEfile, &w.optDweUni, &w.txtDwell, &w.lblDweMS, &w.lblRizsa(3)}) {
        EXPECT_FALSE(greyed->enabled());
        // Greyed controls stay in sight. The blank and dwell labels are the exceptions, because
        // the kit takes its blank from the data and a uniform dwell time, which hide them.
        EXPECT_TRUE(greyed->visible() || greyed == &w.lblBLK || greyed == &w.lblDWE);
    }
    EXPECT_TRUE(w.lblRizsa(11).enabled());
    EXPECT_TRUE(w.cmdModiSet.visible() && w.cmdModiSet.enabled());
    EXPECT_FALSE(w.cmdSTCinfo.enabled());

    w.cmdBack.click();
    EXPECT_TRUE(w.cmdOK.visible());
    EXPECT_TRUE(w.cmdClose.visible());
    EXPECT_FALSE(w.cmdNext.visible());
    for (Control* input : w.internal_standard_inputs()) EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(w.lblRizsa(11).enabled());
    EXPECT_TRUE(w.optCreatBLK.enabled());
    // Back shows the file rows by the current sources, so with the blank from the data its Browse
    // stays hidden.
    EXPECT_FALSE(w.cmdLoadBLK.visible());  // blank from the data
    EXPECT_FALSE(w.cmdLoadDWE.visible());
    EXPECT_TRUE(w.txtDwell.enabled());
}

// Activation fills each internal-standard row from the store. The list text shows the slot's
// isotope, while no entry is selected.
TEST_F(TracePanelTest, ActivationFillsTheInternalStandards) {
    start_up(0, 2);
    // Set after start-up and before the window is built, so that "1234.5" in the second box can
    // only come from the store.
    store->IS_Conc2 = 1234.5;
    frm1_Settings& w = show_new_step1();
    EXPECT_EQ(w.txtISppm.text(), "71500");
    EXPECT_EQ(w.txtISerr.text(), "1000");
    EXPECT_EQ(w.txtISppm2.text(), "1234.5");
    for (ComboBox* list : {&w.comboIso, &w.comboIso2, &w.comboIso3}) {
        // Each list holds one entry more than Num_Iso, with entry 0 equal to Iso_Name[0].
        ASSERT_EQ(list->list_count(), store->Num_Iso + 1);
        EXPECT_EQ(list->list(0), store->Iso_Name[0]);
        EXPECT_EQ(list->list(6), "Ca43");
    }
    EXPECT_EQ(w.comboIso.text(), "Ca43");
    EXPECT_EQ(w.comboIso2.text(), "Si29");
    EXPECT_EQ(w.comboIso3.text(), "Ca44");
    EXPECT_EQ(w.comboIso.list_index(), -1);  // shown, not chosen

    // A fresh U-Pb load presets nothing; a slot without a column shows nothing.
    store->Fresh_Load = 1;
    frm1_Settings& fresh = show_new_step1();
    EXPECT_EQ(fresh.comboIso.text(), "");
    store->Fresh_Load = 0;
    store->IS_Index2 = 0;
    frm1_Settings& partial = show_new_step1();
    EXPECT_EQ(partial.comboIso.text(), "Ca43");
    EXPECT_EQ(partial.comboIso2.text(), "");
}

// Each case makes one gap and expects the message for the first gap found. With every file blank,
// the data file is named first.
TEST_F(TracePanelTest, OkRefusesAnIncompleteChoiceWithTheFirstGap) {
    struct OkCase {
        const char* what;
        std::function<void(frm1_Settings&, DataStore&)> change;
        const char* message;
        bool dwell_focus;
    };
    const std::vector<OkCase> cases = {
        {"every file missing",
         [](frm1_Settings&, DataStore& s) { s.Data_File = s.Stc_File = s.Stm_File = s.Blk_File = ""; },
         "Choose a Data File.", false},
        {"no blank file",
         [](frm1_Settings& w, DataStore& s) {
             w.optBLKfile.set_value(true);
             s.Blk_File = "";
         },
         "Choose a Blank File.", false},
        {"no blank file for a standard measurement file",
         [](frm1_Settings& w, DataStore& s) {
             w.optCreatSTM.set_value(true);
             w.optBLKfile.set_value(true);
             s.Blk_File = "";
         },
         "Choose a Blank File.", false},
        {"no composition file", [](frm1_Settings&, DataStore& s) { s.Stc_File = ""; },
         "Choose a Standard Composition File.", false},
        {"no measurement file", [](frm1_Settings&, DataStore& s) { s.Stm_File = ""; },
         "Choose a Standard Measurement File.", false},
        {"dwell time 0", [](frm1_Settings& w, DataStore&) { w.txtDwell.set_text("0"); },
         "The dwell time must be a positive number.", true},
        {"dwell time text", [](frm1_Settings& w, DataStore&) { w.txtDwell.set_text("ms"); },
         "The dwell time must be a positive number.", true},
        {"no dwell-time file",
         [](frm1_Settings& w, DataStore& s) {
             w.optDWEfile.set_value(true);
             s.Dwe_File = "";
         },
         "Choose a Dwell Time File.", false},
    };
    start_up(0);
    // The five file names are saved once by member pointer, so each case can restore them before
    // making its own gap.
    std::vector<std::pair<std::string DataStore::*, std::string>> files;
    for (std::string DataStore::*name :
         std::vector<std::string DataStore::*>{&DataStore::Data_File, &DataStore::Stc_File, &DataStore::Stm_File,
                                               &DataStore::Blk_File, &DataStore::Dwe_File})
        files.emplace_back(name, (*store).*name);
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this restore, the files blanked by an earlier case would change which gap a
        // later case reports.
        for (const auto& [name, value] : files) (*store).*name = value;
        frm1_Settings& w = show_new_step1();
        c.change(w, *store);
        // Counting before the click checks that exactly one message comes from each refused OK.
        const std::size_t before = ui.messages().size();
        w.cmdOK.click();
        settle();
        ASSERT_EQ(ui.messages().size(), before + 1);
        const MessageRequest& shown = ui.messages().back().request;
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.title, "");
        EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
        EXPECT_TRUE(forms.is_loaded<frm1_Settings>());
        EXPECT_TRUE(w.cmdOK.visible());
        // Only the dwell-time cases also put the focus into the dwell text box.
        if (c.dwell_focus) {
            EXPECT_TRUE(has_focus(w.txtDwell));
        }
        // The run options are written all the same.
        EXPECT_EQ(store->Blank_From_Data, w.optBfromData.value() ? 1 : 0);
        EXPECT_EQ(store->Dwell_From_File, w.optDWEfile.value() ? 1 : 0);
    }
}

// The dwell time is typed in milliseconds and stored in seconds. "1,5" stops at the comma, giving
// 1 ms; " 2 5" reads as 25 ms; "1e1" and "1D1" both give 10 ms; "&H10" is hex 16, giving 0.016 s.
TEST_F(TracePanelTest, OkReadsTheDwellTimeInMilliseconds) {
    for (const auto& [typed, seconds] :
         std::vector<std::pair<const char*, double>>{
             {"0.5", 0.0005}, {"1,5", 0.001}, {" 2 5", 0.025}, {"1e1", 0.01}, {"1D1", 0.01}, {"&H10", 0.016}}) {
        SCOPED_TRACE(typed);
        frm1_Settings& w = start(0);
        w.txtDwell.set_text(typed);
        w.cmdOK.click();
        EXPECT_DOUBLE_EQ(store->Uniform_Dwell, seconds);
        // The entry at Num_Iso of Dwell must carry the same uniform value.
        EXPECT_EQ(store->Dwell[store->Num_Iso], store->Uniform_Dwell);
        EXPECT_TRUE(w.cmdNext.visible());
    }
}

// The rows are checked in order, from the first standard to the third. A slot index of 0 or -1
// counts as no choice. An empty, zero, negative or non-numeric box is refused, with the focus put
// into that box.
TEST_F(TracePanelTest, NextRefusesIncompleteInternalStandards) {
    struct NextCase {
        std::function<void(frm1_Settings&, DataStore&)> change;
        const char* message;
        TextBox frm1_Settings::*focus;
    };
    const std::vector<NextCase> cases = {
        {[](frm1_Settings&, DataStore& s) { s.IS_Index1 = 0; },
         "Choose an internal standard from the list of isotopes.", nullptr},
        {[](frm1_Settings& w, DataStore&) { w.txtISppm.set_text(""); },
         "Enter the concentration of the internal standard.", &frm1_Settings::txtISppm},
        {[](frm1_Settings& w, DataStore&) { w.txtISerr.set_text("0"); },
         "Enter the error of the concentration of internal standard.", &frm1_Settings::txtISerr},
        {[](frm1_Settings&, DataStore& s) { s.IS_Index2 = 0; },
         "Choose a second internal standard from the list of isotopes.", nullptr},
        {[](frm1_Settings& w, DataStore&) { w.txtISppm2.set_text("ppm"); },
         "Enter the concentration of the second internal standard.", &frm1_Settings::txtISppm2},
        {[](frm1_Settings& w, DataStore&) { w.txtISerr2.set_text("-1"); },
         "Enter the error of the concentration of the second internal standard.", &frm1_Settings::txtISerr2},
        {[](frm1_Settings&, DataStore& s) { s.IS_Index3 = -1; },
         "Choose a third internal standard from the list of isotopes.", nullptr},
        {[](frm1_Settings& w, DataStore&) { w.txtISppm3.set_text("0"); },
         "Enter the concentration of the third internal standard.", &frm1_Settings::txtISppm3},
        {[](frm1_Settings& w, DataStore&) { w.txtISerr3.set_text(""); },
         "Enter the error of the concentration of the third internal standard.", &frm1_Settings::txtISerr3},
    };
    frm1_Settings& w = start(0, 3);
    w.cmdOK.click();
    // The column indexes chosen at confirmation are saved, so each case can restore them before
    // making its single gap.
    const int columns[] = {store->IS_Index1, store->IS_Index2, store->IS_Index3};
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.message);
        store->IS_Index1 = columns[0], store->IS_Index2 = columns[1], store->IS_Index3 = columns[2];
        // Every box gets a valid "1" first, so that the only gap is the one the case makes.
        for (TextBox* box : {&w.txtISppm, &w.txtISerr, &w.txtISppm2, &w.txtISerr2, &w.txtISppm3, &w.txtISerr3})
            box->set_text("1");
        c.change(w, *store);
        w.cmdNext.click();
        settle();
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_EQ(ui.messages().back().request.text, c.message);
        EXPECT_EQ(ui.messages().back().request.title, "");
        if (c.focus) {
            EXPECT_TRUE(has_focus(w.*c.focus));
        }
        EXPECT_TRUE(forms.is_loaded<frm1_Settings>());
        EXPECT_TRUE(w.cmdNext.visible());
    }
}

// With one internal standard, Next checks the first row alone but still stores every box. Empty
// and "abc" give 0, "7.5" gives 7.5, and "&O17" reads as octal 17, which is 15.
TEST_F(TracePanelTest, NextWithOneInternalStandardStoresEveryBoxButChecksTheFirstRowOnly) {
    frm1_Settings& w = start(0, 1);
    w.cmdOK.click();
    store->IS_Index2 = store->IS_Index3 = 0;
    w.txtISppm2.set_text("");
    w.txtISerr2.set_text("7.5");
    w.txtISppm3.set_text("abc");
    w.txtISerr3.set_text("&O17");
    w.cmdNext.click();
    settle();
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    // Once Next succeeds, Step 1 is unloaded.
    EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
    EXPECT_EQ(store->IS_Conc1, 71500.0);
    EXPECT_EQ(store->IS_Conc2, 0.0);
    EXPECT_EQ(store->IS_Err2, 7.5);
    EXPECT_EQ(store->IS_Conc3, 0.0);
    EXPECT_EQ(store->IS_Err3, 15.0);
    EXPECT_EQ(store->Method, 0);
}

// The export holds Pb208 twice, at columns 2 and 4. Only a pick from a list sets a slot's index
// and name, and it leaves the other slots alone.
TEST_F(TracePanelTest, AChoiceFromAListSetsItsSlotAndTypingDoesNot) {
    start_up(0);
    frm1_Settings& w = show_new_step1();
    browse(w.cmdLoadCSV, data_file("twice.csv", csv_export({"Ca43", "Pb208", "Mn55", "Pb208"})));
    w.cmdOK.click();
    const int slot1 = store->IS_Index1;
    choose(w.comboIso2, "Pb208");
    EXPECT_EQ(store->IS_Index2, 4);  // the later of two equal headings
    EXPECT_EQ(store->IS_Name2, "Pb208");
    EXPECT_EQ(store->IS_Index1, slot1);
    // Text typed into the box is not a choice, so IS_Name3 keeps its value.
    w.comboIso3.set_text("Mn55");
    EXPECT_NE(store->IS_Name3, "Mn55");
    w.comboIso.set_list_index(0);
    EXPECT_EQ(store->IS_Index1, 0);
}

// For each reference row, a cancelled dialog leaves the name as it was and reads nothing. A chosen
// file sets the name, the full path, the label padded with two spaces on each side, and the row's
// count.
TEST_F(TracePanelTest, ReferenceFileButtonsReadTheChosenFile) {
    struct RowCase {
        const char* what;
        CommandButton frm1_Settings::*button;
        const char* filter;
        const char* file;
        Label frm1_Settings::*label;
        std::string DataStore::*name;
        std::string DataStore::*path;
        std::function<bool(const DataStore&)> read;
    };
    const std::vector<RowCase> cases = {
        {"composition", &frm1_Settings::cmdLoadSTC, "All Files (*.*)|*.*|Standard Composition Files (*.stc)|*.stc",
         "NIST610-GeoReM.stc", &frm1_Settings::lblSTC, &DataStore::Stc_File, &DataStore::Stc_File_Path,
         [](const DataStore& s) { return s.Stc_Count == 81; }},
        {"measurement", &frm1_Settings::cmdLoadSTM,
         "All Files (*.*)|*.*|Standard Measurement Files (*.stm)|*.stm|Standard Measurements - Interpolated "
         "(*.sti)|*.sti",
         "nbs-610-2004-12-19-1.stm", &frm1_Settings::lblSTM, &DataStore::Stm_File, &DataStore::Stm_File_Path,
         [](const DataStore& s) { return s.Stm_Count == 33; }},
        {"blank", &frm1_Settings::cmdLoadBLK,
         "All Files (*.*)|*.*|Blank Files (*.blk)|*.blk|Perkin-Elmer Export Files (*.xl)|*.xl", "2004-12-19-a.blk",
         &frm1_Settings::lblBLK, &DataStore::Blk_File, &DataStore::Blk_File_Path,
         [](const DataStore& s) { return s.Blk_Count == 33; }},
        {"dwell", &frm1_Settings::cmdLoadDWE, "All Files (*.*)|*.*|Dwell Time Files (*.dwe)|*.dwe",
         "Tarvik-default.dwe", &frm1_Settings::lblDWE, &DataStore::Dwe_File, &DataStore::Dwe_File_Path,
         [](const DataStore& s) { return s.Dwe_Count == 33; }},
    };
    start_up(0);
    // The counts are zeroed so that each read predicate can only pass by reading done in this
    // test.
    store->Stc_Count = store->Stm_Count = store->Blk_Count = store->Dwe_Count = 0;
    frm1_Settings& w = show_new_step1();
    // Both file options are set so that the blank and dwell Browse buttons are shown.
    w.optBLKfile.set_value(true);
    w.optDWEfile.set_value(true);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A cancelled dialog changes nothing.
        (*store).*c.name = "kept";
        browse(w.*c.button, "");
        EXPECT_EQ((*store).*c.name, "kept");
        EXPECT_FALSE(c.read(*store));

        browse(w.*c.button, kit_file(c.file));
        const FileDialogRequest& dialog = ui.dialogs().back();
        EXPECT_EQ(dialog.filter, c.filter);
        // Each dialog opens on filter 2, the row's own file type after "All Files", with no start
        // folder and no file name.
        EXPECT_EQ(dialog.filter_index, 2);
        EXPECT_EQ(dialog.start_folder, "");
        EXPECT_EQ(dialog.file_name, "");
        EXPECT_EQ((*store).*c.name, c.file);
        EXPECT_EQ((*store).*c.path, kit_file(c.file));
        EXPECT_EQ((w.*c.label).caption(), "  " + std::string(c.file) + "  ");
        EXPECT_TRUE(c.read(*store));
    }
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();

    // The File menu offers the composition and measurement files as well.
    browse(w.cmdLoadSTC, "");
    // A one-line composition file whose first field names the standard. It proves that the menu
    // item reads the file and renames the row's label.
    ui.queue_path(data_file("menu.stc", "\"Menu standard\",\"ppm\",\"ppm\"\r\n\"Li7\",1,0.1\r\n"));
    w.mnuFileItem(1).click();
    EXPECT_EQ(store->Stc_Std_Name, "Menu standard");
    EXPECT_EQ(w.lblSTC.caption(), "  menu.stc  ");
    ui.queue_path(data_file("menu.stm", "\"Li7\",100,1\r\n"));
    w.mnuFileItem(2).click();
    EXPECT_EQ(store->Stm_Count, 1);
    EXPECT_EQ(w.lblSTM.caption(), "  menu.stm  ");
}

// The blank reader is chosen by the file ending. An ".xl" export gives 2 isotopes over 2 rows, and
// 11 is the mean of 10 and 12, so the row holding 99s is not among the rows counted.
TEST_F(TracePanelTest, ABlankIsReadByTheEndingOfItsName) {
    frm1_Settings& w = start(0);
    w.optBLKfile.set_value(true);
    const std::string blank = read_file(kit() / "2004-12-19-a.blk").value_or("");
    const std::string measured = "title\r\nTime,Li7,Pb208\r\n1,10,5\r\n2,99,99\r\n3,12,5\r\n";

    browse(w.cmdLoadBLK, data_file("measured.XL", measured));
    EXPECT_EQ(store->Blk_Count, 2);
    EXPECT_EQ(store->Blk_Rows, 2);
    EXPECT_DOUBLE_EQ(store->Blk_Val[1], 11.0);
    // The same ending in capitals reads as a blank file and gives the kit's 33 isotopes.
    browse(w.cmdLoadBLK, data_file("upper.BLK", blank));
    EXPECT_EQ(store->Blk_Count, 33);
    // Endings are compared without regard to case.
    browse(w.cmdLoadBLK, data_file("mixed.Xl", measured));
    EXPECT_EQ(store->Blk_Count, 2);
    EXPECT_EQ(store->Blk_File, "mixed.Xl");
    EXPECT_EQ(w.lblBLK.caption(), "  mixed.Xl  ");
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();

    // Another ending is refused with a message; the blank in force stays, and so does its name.
    browse(w.cmdLoadBLK, data_file("notes.txt", measured));
    EXPECT_EQ(store->Blk_File, "mixed.Xl");
    EXPECT_EQ(w.lblBLK.caption(), "  mixed.Xl  ");
    EXPECT_EQ(store->Blk_Count, 2);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].request.text.find("notes.txt"), std::string::npos);
}

// Each information button shows a message with the file name, an empty line (two CRs), and then
// the file's title, under TARVIK with the exclamation icon.
TEST_F(TracePanelTest, InformationButtonsNameTheFileAndItsTitle) {
    frm1_Settings& w = start(0);
    store->Stc_File = "glass.stc";
    store->Stc_Std_Name = "NIST SRM 610";
    store->Dwe_File = "method.dwe";
    store->Dwe_Title = "10 ms for everything";
    w.cmdSTCinfo.click();
    // The dwell information button is only enabled with a dwell file, so the option is set before
    // its click.
    w.optDWEfile.set_value(true);
    w.cmdDWEinfo.click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].request.text, "Information to Standard Composition File glass.stc:\r\rNIST SRM 610");
    EXPECT_EQ(ui.messages()[1].request.text, "Information to Dwell Time File method.dwe:\r\r10 ms for everything");
    for (const ScriptedUi::Shown& shown : ui.messages()) {
        EXPECT_EQ(shown.request.title, "TARVIK");
        EXPECT_EQ(shown.request.icon, MsgIcon::Exclamation);
    }
}

TEST_F(TracePanelTest, SettingsButtonOpensTheInternalStandardDialogBesideStepOne) {
    frm1_Settings& w = start(0);
    w.cmdModiSet.click();
    settle();
    // Step 1 tags the settings dialog with this Return_Tag and stays visible beside it.
    EXPECT_EQ(store->Return_Tag, "back to start");
    EXPECT_TRUE(forms.get<frm_SetIS>().visible());
    EXPECT_TRUE(w.visible());
}

TEST_F(TracePanelTest, PasteFillsTheDataFileLabelAndTheLists) {
    frm1_Settings& w = start(0);
    ui.clipboard_set_text(pasted_table({"Ca43", "Mn55", "Co59"}));
    w.cmdPaste.click();
    settle();
    EXPECT_EQ(w.lblCSV.caption(), " pasted from clipboard ");
    // Three pasted isotopes give four list entries: entry 0 and then the columns, so entry 3 is
    // Co59.
    EXPECT_EQ(w.comboIso.list_count(), 4);
    EXPECT_EQ(w.comboIso3.list(3), "Co59");
    EXPECT_EQ(w.comboIso.text(), "Ca43");

    // A failed paste leaves the label as the data file name then stands.
    ui.clipboard_set_text("");
    w.cmdPaste.click();
    settle();
    EXPECT_EQ(w.lblCSV.caption(), store->Data_File);
    EXPECT_EQ(w.comboIso.list_count(), store->Num_Iso + 1);
    // The paste window may be left open by the failure, so it is unloaded here.
    if (forms.is_loaded<frmPaste>()) forms.get<frmPaste>().unload();
}

TEST_F(TracePanelTest, AFailedLoadLeavesNoFileNameAndEmptyLists) {
    frm1_Settings& w = start(0);
    const std::string broken = data_file("broken.csv", "only a title\r\n");
    browse(w.cmdLoadCSV, broken);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().request.text,
              "Error occurred while trying to load file: " + broken +
                  " , please retry or check the file.\r\rNo isotope names on line 4: the file ends before it. Check "
                  "the import settings: Settings, \"Set import for the format of data files\".");
    EXPECT_EQ(w.lblCSV.caption(), "    ");
    EXPECT_EQ(w.comboIso.list_count(), 1);
    EXPECT_EQ(w.comboIso.text(), "");
    w.cmdOK.click();
    EXPECT_EQ(ui.messages().back().request.text, "Choose a Data File.");
}

// Every later Browse names its own file: through the File menu, with a
// header that holds no data, and after a failure a good file loads again.
TEST_F(TracePanelTest, EachFailedBrowseNamesTheFileChosen) {
    frm1_Settings& w = start(0);
    const std::string header_only =
        data_file("header.csv", "D:\\run.d\r\nIntensity Vs Time,CPS\r\nAcquired\r\nTime [Sec],Li7,Si29\r\n");
    const std::string semicolons = data_file("semicolons.csv", "a\r\nb\r\nc\r\nTime;Li7;Si29\r\n0.5;1;2\r\n");
    // A file beginning with binary bytes, so the reader must refuse it as no text table.
    const std::string xlsx = data_file("sheet.csv", std::string("PK\x03\x04\0\0", 6));
    const std::pair<std::string, std::string> roads[] = {
        {header_only, "No data line: no line from line 5 on holds a number."},
        {semicolons, "No isotope names on line 4."},
        {xlsx, "The file is not a text table: it holds binary data or UTF-16 text."},
    };
    for (const auto& [path, reason] : roads) {
        SCOPED_TRACE(path);
        ui.queue_path(path);
        w.mnuFileItem(0).click();
        settle();
        ASSERT_FALSE(ui.messages().empty());
        const std::string shown = ui.messages().back().request.text;
        // rfind from position 0 tests a prefix, so the message may carry more text after the
        // reason.
        EXPECT_EQ(shown.rfind("Error occurred while trying to load file: " + path +
                                  " , please retry or check the file.\r\r" + reason,
                              0),
                  0u)
            << shown;
        // Each failure clears Data_File, so a later Browse can only name its own file.
        EXPECT_EQ(store->Data_File, "");
        EXPECT_EQ(w.lblCSV.caption(), "    ");
    }
    browse(w.cmdLoadCSV, data_file("good.csv", csv_export({"Li7", "Si29"})));
    EXPECT_EQ(store->Data_File, "good.csv");
    EXPECT_EQ(store->Num_Slices, 6);
    EXPECT_EQ(w.lblCSV.caption(), "  good.csv  ");
}

// A lab opens an export from the folder that another program rewrites
// where it stands every tenth of a second for five seconds. Each Browse
// meanwhile gives the message that the file changes while it is read, once
// its wait has lasted ten seconds (on the desktop's scripted clock), and
// Step 1 stays with no file; once the file has stood still, Browse loads it.
TEST_F(TracePanelTest, AFileRewrittenWhileItLoadsGivesTheMessageUntilItStandsStill) {
    frm1_Settings& w = start(0);
    constexpr int kSlices = 2000, kIsotopes = 20;
    // The kit's layout: names on line 4, data from line 5, isotopes from column 2.
    const std::string first =
        "D:\\run.d\r\nIntensity Vs Time,CPS\r\nAcquired\r\n" + testing::numbered_export(kSlices, kIsotopes);
    const std::string second = testing::another_version(first);
    const std::string path = data_file("being-written.csv", first);
    // A separate process rewrites the file in place every 100 ms for five seconds, switching
    // between the two versions of the same size. A failed write ends it and is reported by
    // finished_well.
    testing::WriterProcess writing(path, [&](testing::PieceWriter& writer) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int rewrite = 0; std::chrono::steady_clock::now() < end; ++rewrite) {
            if (!writer.write(rewrite % 2 == 0 ? second : first, 0, first.size())) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    });
    // 4.5 s keeps every Browse inside the five seconds in which the writer runs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(4500);
    while (std::chrono::steady_clock::now() < end) {
        ui = ScriptedUi();
        // File times follow the system clock while the load's waits pass by script, so each Browse
        // reaches its ten-second limit without waiting in real time.
        ui.files_on_system_clock();
        ui.time_waits_by_script();
        browse(w.cmdLoadCSV, path);
        ASSERT_TRUE(w.visible());
        ASSERT_EQ(ui.message_texts(), (std::vector<std::string>{
                                          "Error occurred while trying to load file: " + path +
                                          " , please retry or check the file.\r\rThe file changes while it is read.",
                                      }));
        EXPECT_EQ(w.lblCSV.caption(), "    ");
        EXPECT_EQ(store->Num_Iso, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(writing.finished_well());
    ui = ScriptedUi();
    // No scripted waits here: the file has stood still since the writer ended, so the load should
    // succeed at once.
    ui.files_on_system_clock();
    browse(w.cmdLoadCSV, path);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(w.lblCSV.caption(), "  being-written.csv  ");
    ASSERT_EQ(store->Num_Iso, kIsotopes);
    ASSERT_EQ(store->Num_Slices, kSlices);
    // Every slice of the one version the writer left.
    const bool raised = store->Iso_Name[1] != "I1";
    for (int t = 1; t <= kSlices; ++t)
        for (int i = 1; i <= kIsotopes; ++i) {
            const std::string value = std::to_string(t * 100 + i);
            ASSERT_EQ(store->Raw_Counts(t, i), std::stod(raised ? testing::another_version(value) : value))
                << t << ", " << i;
        }
}

}  // namespace
}  // namespace tarvik
