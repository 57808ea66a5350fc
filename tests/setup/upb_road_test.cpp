// The U-Pb and DROM roads out of Step 1: a data file, a pasted table or the
// first file of a master file is loaded and checked, and Step 1 hands over to
// Step 2, to the Hg-isotope question or to the refusal of the file.

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/master_file_records.h"
#include "core/support/skip_unless_ci.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "setup/frm_paste.h"
#include "step1_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// The seven U-Pb columns; with one mercury isotope added they pass the checks, and the tests build
// their files from this list.
const std::vector<std::string> kFullUPb = {"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"};

// Takes the list by value, so kFullUPb is never changed, and appends `more` at the end:
// with(kFullUPb, {"Hg199", "Hg201"}) gives nine names, Hg199 eighth and Hg201 ninth.
std::vector<std::string> with(std::vector<std::string> isotopes, const std::vector<std::string>& more) {
    isotopes.insert(isotopes.end(), more.begin(), more.end());
    return isotopes;
}

// Each test drives Step 1 with a scripted UI: file dialogs are answered from queued paths, and
// messages and dialogs are recorded for the assertions.
class UPbRoad : public testing::Step1Test {
protected:
    // Step 1 in mode 1 with the kit's defaults read and individual processing chosen.
    frm1_Settings& individual_step1() {
        // Mode 1 is the one the tests later see as store->Method 1, with the U-Pb panel.
        frm1_Settings& step1 = start(1);
        read_kit_defaults(1);
        // Individual processing is chosen before browsing; the failed-load test clicks it only in
        // mode 1, before using cmdChooseUP.
        step1.cmdIndividual.click();
        return step1;
    }

    // "Browse and next step" with the file the user picks.
    void browse(const std::string& path) {
        // The path is queued before the click, because the click opens the file dialog at once and
        // takes its answer from the queue.
        ui.queue_path(path);
        step1().cmdChooseUP.click();
        // Lets the forms that the load shows or unloads settle before anything is checked.
        settle();
    }

    // True when `form` is visible and Step 1 is unloaded, so the form is the only window left
    // after the hand-over.
    bool shown_alone(Form& form) const { return form.visible() && !forms.is_loaded<frm1_Settings>(); }
};

TEST_F(UPbRoad, AFileWithoutPb207AndU235IsRefusedAndStepOneWaitsForAnother) {
    individual_step1();
    // Pb207 and U235 are missing from these columns, so the refusal below names exactly those two.
    browse(data_file("no207.csv", csv_export({"Pb204", "Pb206", "Pb208", "Th232", "U238"})));

    // The only dialog is the file dialog that Browse opened.
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].filter,
              "All Files (*.*)|*.*|Comma Delimited Files (*.csv)|*.csv|Perkin-Elmer Export Files (*.xl)|*.xl|"
              "Element 2 Export Files (*.txt)|*.xl|All Registered File Typ (*.csv, *.xl, *.txt)|*.csv; *.xl; *.txt");
    // Index 5 selects the fifth pair of the filter, "All Registered File Typ".
    EXPECT_EQ(ui.dialogs()[0].filter_index, 5);
    EXPECT_EQ(ui.dialogs()[0].start_folder, "");
    // The refusal is a form of its own, not a message box.
    EXPECT_TRUE(ui.messages().empty());
    frm_Missing_UPb& refusal = forms.get<frm_Missing_UPb>();
    EXPECT_TRUE(shown_alone(refusal));
    EXPECT_EQ(refusal.caption(), "Missing Isotopes");
    // Each missing name is preceded by two spaces.
    EXPECT_EQ(refusal.lblLista.caption(), "  Pb207  U235");
    EXPECT_EQ(refusal.cmdSorry.caption(), "Calculation is not possible");
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());

    // The refusal's only button closes it and returns to Step 1.
    refusal.cmdSorry.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_Missing_UPb>());
    frm1_Settings& back = step1();
    EXPECT_TRUE(back.visible());
    EXPECT_FALSE(store->Hg_Choice_Done);
    EXPECT_EQ(store->Data_File, "no207.csv");  // still loaded, but not to go on with
    // The emptied label and the disabled Next Step leave no way to Step 2 with the refused data.
    EXPECT_EQ(back.lblUP.caption(), "  ");
    EXPECT_FALSE(back.cmdOK1.enabled());
    // The run goes on after the refusal.
    EXPECT_FALSE(quit);
}

TEST_F(UPbRoad, TwoMercuryIsotopesAskWhichOneCorrectsPb204) {
    individual_step1();
    // Two mercury isotopes, 199 and 201, so the program asks which one to use.
    browse(data_file("hg.csv", csv_export(with(kFullUPb, {"Hg199", "Hg201"}))));

    frm_Hg_isot& question = forms.get<frm_Hg_isot>();
    EXPECT_TRUE(shown_alone(question));
    EXPECT_EQ(question.caption(), "More Hg isotopes measured");
    EXPECT_EQ(store->Hgused_Mass, 201);  // the recognition's choice: the heaviest
    EXPECT_EQ(store->Fresh_Load, 0);
    // Only the options for the measured masses can be chosen.
    EXPECT_FALSE(question.opt198.enabled());
    EXPECT_TRUE(question.opt199.enabled());
    EXPECT_FALSE(question.opt200.enabled());
    EXPECT_TRUE(question.opt201.enabled());
    EXPECT_FALSE(question.opt202.enabled());
    // No option is preselected, even though the recognition already picked 201.
    for (const OptionButton* option :
         {&question.opt198, &question.opt199, &question.opt200, &question.opt201, &question.opt202})
        EXPECT_FALSE(option->value());

    // Cleared so the assertion below shows that the choice itself sets the flag.
    store->Hg_Choice_Done = false;
    // Setting the option acts at once; no OK button is pressed.
    question.opt199.set_value(true);
    settle();
    EXPECT_EQ(store->Hgused_Mass, 199);
    // Hg199 is the eighth name of with(kFullUPb, {"Hg199", "Hg201"}): seven U-Pb columns, then
    // Hg199.
    EXPECT_EQ(store->Pos_Hgused, 8);  // the eighth column of the file
    EXPECT_TRUE(store->Hg_Choice_Done);
    EXPECT_FALSE(forms.is_loaded<frm_Hg_isot>());
    EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
}

TEST_F(UPbRoad, AFileThatPassesTheChecksOpensStepTwo) {
    individual_step1();
    // Cleared so the test shows that a single mercury isotope sets the choice without a question.
    store->Hg_Choice_Done = false;
    browse(data_file("only202.csv", csv_export(with(kFullUPb, {"Hg202"}))));

    frm2_UP& step2 = forms.get<frm2_UP>();
    EXPECT_TRUE(shown_alone(step2));
    EXPECT_EQ(step2.caption(), "Tarv-AGE  -  Selection of time slices and results on screen");
    EXPECT_EQ(store->Hgused_Mass, 202);
    EXPECT_TRUE(store->Hg_Choice_Done);
    EXPECT_EQ(store->Fresh_Load, 0);
    // Loading from a file sets Blank_From_Data to 1.
    EXPECT_EQ(store->Blank_From_Data, 1);
    EXPECT_EQ(store->Data_File, "only202.csv");
    // The data folder is taken from the path the dialog returned.
    EXPECT_EQ(store->Data_Dir, (folder_ / "data").string());
    EXPECT_FALSE(forms.is_loaded<frm_Hg_isot>());
}

TEST_F(UPbRoad, AFailedLoadKeepsStepOneWithoutAFileAndWithoutNextStep) {
    // Three ways a load fails: an unknown extension, a missing file, and a file too short to hold
    // the isotope names.
    const std::vector<std::string> failing = {
        data_file("run.dat", csv_export(kFullUPb)),   // an ending no reader takes
        (folder_ / "data" / "gone.csv").string(),     // a file that is not there
        data_file("short.csv", "one line only\r\n"),  // ends before the isotope names
    };
    // Method 1 uses cmdChooseUP and cmdOK1; method 3 uses the DROM panel's Command15 and Command9.
    for (int method : {1, 3}) {
        for (const std::string& path : failing) {
            SCOPED_TRACE(std::to_string(method) + " " + path);
            start(method);
            read_kit_defaults(method);
            // A file of before, with which Step 2 could be reached.
            store->Data_File = "before.csv";
            store->Hg_Choice_Done = true;
            store->UPb_Check_Passed = true;
            // A new Step 1 reads the faked state from the store.
            frm1_Settings& step1 = show_new_step1();
            if (method == 1) step1.cmdIndividual.click();
            EXPECT_TRUE(method == 1 ? step1.cmdOK1.enabled() : step1.Command9.enabled());
            ui.queue_path(path);
            (method == 1 ? step1.cmdChooseUP : step1.Command15).click();
            settle();

            EXPECT_TRUE(step1.visible());
            EXPECT_FALSE(forms.is_loaded<frm2_UP>());
            EXPECT_FALSE(forms.is_loaded<frm_Missing_UPb>());
            // Exactly one message: the load error.
            ASSERT_EQ(ui.messages().size(), 1u);
            // The message names the chosen file, whose name the failed load has emptied.
            EXPECT_EQ(ui.messages()[0].request.text.rfind(
                          "Error occurred while trying to load file: " + path + " , please retry or check the file.\r\r", 0),
                      0u);
            // The failed load empties the file name and the isotope count.
            EXPECT_EQ(store->Data_File, "");
            EXPECT_EQ(store->Num_Iso, 0);
            // After a failed load both panel labels hold four spaces, where a refusal leaves two.
            EXPECT_EQ(step1.lblUP.caption(), "    ");
            EXPECT_EQ(step1.lblDROM.caption(), "    ");
            EXPECT_FALSE(step1.cmdOK1.enabled());
            EXPECT_FALSE(step1.Command9.enabled());
            // A fresh scripted UI, so the next case counts only its own dialogs and messages.
            ui = ScriptedUi();
        }
    }
}

TEST_F(UPbRoad, APastedTableTakesTheSameChecksAsAFile) {
    struct PasteCase {
        std::vector<std::string> isotopes;
        const char* expected;  // the window that follows
    };
    // The same three column sets as the file tests: refused for missing isotopes, mercury
    // question, and straight to Step 2.
    const std::vector<PasteCase> cases = {
        {{"Pb204", "Pb206", "Pb208", "Th232", "U238"}, "missing"},
        {with(kFullUPb, {"Hg199", "Hg201"}), "hg"},
        {with(kFullUPb, {"Hg202"}), "step2"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.expected);
        frm1_Settings& step1 = individual_step1();
        // The table goes on the scripted clipboard, and Paste reads it from there.
        ui.clipboard_set_text(pasted_table(c.isotopes));
        step1.cmdPaste1.click();
        settle();
        // A pasted table gets this fixed name, with one space on each side.
        EXPECT_EQ(store->Data_File, " pasted from clipboard ");
        // Step 1 is unloaded in all three outcomes.
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        EXPECT_EQ(forms.is_loaded<frm_Missing_UPb>(), std::string(c.expected) == "missing");
        EXPECT_EQ(forms.is_loaded<frm_Hg_isot>(), std::string(c.expected) == "hg");
        EXPECT_EQ(forms.is_loaded<frm2_UP>(), std::string(c.expected) == "step2");
        if (std::string(c.expected) == "missing") {
            EXPECT_EQ(forms.get<frm_Missing_UPb>().lblLista.caption(), "  Pb207  U235");
        }
        // Back to a Step 1 for the next case.
        forms.get<frm1_Settings>().show();
        // Whichever window followed is unloaded, so each case starts with only Step 1 loaded.
        if (forms.is_loaded<frm_Missing_UPb>()) forms.get<frm_Missing_UPb>().unload();
        if (forms.is_loaded<frm_Hg_isot>()) forms.get<frm_Hg_isot>().unload();
        if (forms.is_loaded<frm2_UP>()) forms.get<frm2_UP>().unload();
        settle();
    }
}

TEST_F(UPbRoad, AFailedPasteLeavesNoWayToStepTwo) {
    frm1_Settings& step1 = individual_step1();
    // A former file name; the first paste fails on an empty clipboard and brings one message.
    store->Data_File = "before.csv";
    step1.cmdPaste1.click();  // empty clipboard
    settle();
    EXPECT_TRUE(step1.visible());
    EXPECT_EQ(ui.messages().size(), 1u);
    // Two spaces, as after a refused file.
    EXPECT_EQ(step1.lblUP.caption(), "  ");
    EXPECT_FALSE(step1.cmdOK1.enabled());
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());

    // A table of the wrong shape brings the paste instructions; closing them
    // leaves no data file name.
    ui.clipboard_set_text("Pb206\tU238\r\n1\t2\r\n");
    // Only two columns and one data row, which Paste takes as the wrong shape.
    step1.cmdPaste1.click();
    settle();
    frmPaste& instructions = forms.get<frmPaste>();
    EXPECT_TRUE(instructions.visible());
    // Set while the instructions are open, so the assertion shows that Close itself empties the
    // name.
    store->Data_File = "something";
    instructions.cmdClose.click();
    settle();
    EXPECT_EQ(store->Data_File, "");
    EXPECT_FALSE(forms.is_loaded<frmPaste>());
    EXPECT_TRUE(step1.visible());
}

// The refusal names the special isotopes the file lacks, not the U-Pb
// isotopes whose slots they fill: NIST612 holds Pb204 .. U238 but of the
// DROM isotopes only Ca43.
TEST_F(UPbRoad, DromReadsItsSpecialIsotopesAndNamesThoseItLacks) {
    // The seven special isotopes that the DROM mode reads.
    const std::vector<std::string> drom = {"ThO248", "UO254", "Zr91", "Ca43", "Sm147", "Pt195", "Pt198"};
    frm1_Settings& step1 = start(3);
    read_kit_defaults(3);
    // Mercury columns are present, yet this mode asks no question and uses none.
    ui.queue_path(data_file("drom.csv", csv_export(with(drom, {"Hg199", "Hg202"}))));
    step1.Command15.click();
    settle();
    // No mercury question in this mode.
    EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
    EXPECT_EQ(store->Hgused_Mass, 0);

    struct Refused {
        std::string path;
        const char* list;
    };
    // drom-short lacks UO254 and Sm147, the second and fifth DROM names; the list shows them as
    // Sm147 then UO254, from the last of the DROM order to the first, as the NIST612 list also
    // does.
    std::vector<Refused> refused = {
        {data_file("drom-short.csv", csv_export({"ThO248", "Zr91", "Ca43", "Pt195", "Pt198"})), "  Sm147  UO254"}};
    // The real export is used only when it exists under the real-data folder.
    const fs::path nist612 = fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2023_NIST612_spot2.csv";
    if (fs::exists(nist612)) refused.push_back({nist612.string(), "  Pt198  Pt195  Sm147  Zr91  UO254  ThO248"});
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.path);
        // Each refused file gets a new Step 1, and any Step 2 left from the first load is unloaded
        // so the assertion sees only the refusal.
        frm1_Settings& again = show_new_step1();
        if (forms.is_loaded<frm2_UP>()) forms.get<frm2_UP>().unload();
        ui.queue_path(r.path);
        again.Command15.click();
        settle();
        ASSERT_TRUE(forms.is_loaded<frm_Missing_UPb>());
        EXPECT_EQ(forms.get<frm_Missing_UPb>().lblLista.caption(), r.list);
        // The refusal is closed before the next case.
        forms.get<frm_Missing_UPb>().cmdSorry.click();
        settle();
    }
    // The skip comes after the loop, so the made-up file is checked even when the real one is
    // missing.
    if (!fs::exists(nist612)) TARVIK_SKIP_UNLESS_CI("no real data at " + nist612.string());
}

TEST_F(UPbRoad, NextStepGoesOnWithTheLoadedDataAndTheFormerInterval) {
    frm1_Settings& step1 = individual_step1();
    // A former load is faked in the store: checked data, a chosen time interval, a resize state
    // and a cleared blank flag.
    store->Data_File = "loaded.csv";
    store->Hg_Choice_Done = true;
    store->UPb_Check_Passed = true;
    store->Sel_Start = 12;
    store->Sel_End = 40;
    store->Sel_X1 = 600;
    store->Sel_X2 = 2000;
    store->Resize_State = ResizeState::Masodik;
    store->Blank_From_Data = 0;
    // Hiding and showing Step 1 makes it read the store again, which enables Next Step.
    step1.hide();
    step1.show();
    ASSERT_TRUE(step1.cmdOK1.enabled());
    step1.cmdOK1.click();
    settle();
    EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
    EXPECT_EQ(store->Method, 1);
    // Next Step sets Blank_From_Data back to 1.
    EXPECT_EQ(store->Blank_From_Data, 1);
    // The former interval comes from the Sel_ values set above: 12, 40, 600 and 2000.
    EXPECT_EQ(store->Former_Start, 12);
    EXPECT_EQ(store->Former_End, 40);
    EXPECT_EQ(store->Former_X1, 600);
    EXPECT_EQ(store->Former_X2, 2000);
    // OK starts the layout afresh; the height the window takes at its load
    // and its showing were its two notifications.
    EXPECT_EQ(store->Resize_State, ResizeState::NotMaximized);
    EXPECT_TRUE(ui.dialogs().empty());  // no file is read

    // The DROM panel's Next Step goes on with data that passed the check.
    forms.get<frm2_UP>().unload();
    // The same road in the DROM mode, where only the check flag is needed to enable Command9.
    start(3);
    read_kit_defaults(3);
    store->UPb_Check_Passed = true;
    frm1_Settings& drom = show_new_step1();
    ASSERT_TRUE(drom.Command9.enabled());
    drom.Command9.click();
    settle();
    EXPECT_EQ(store->Method, 3);
    EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
}

TEST_F(UPbRoad, DefaultsFileSetsTheModeAndItsLabel) {
    // Started in mode 3; reading the defaults file switches it to method 1.
    frm1_Settings& step1 = start(3);
    const std::string path = (kit() / "Tarvik-default-UPb.def").string();
    ui.queue_path(path);
    // The first item of the defaults menu opens a defaults file.
    step1.mnuDefaultItem(0).click();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].filter, "All Files (*.*)|*.*|Default Files (*.def)|*.def");
    // Index 2 selects "Default Files (*.def)", and the dialog starts in the program's folder.
    EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
    EXPECT_EQ(ui.dialogs()[0].start_folder, store->Prog_Dir);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(store->Method, 1);
    EXPECT_EQ(store->Settings_File, "Tarvik-default-UPb.def");
    EXPECT_EQ(store->Settings_File_Path, path);
    // The label shows the file name with two spaces on each side.
    EXPECT_EQ(step1.lblUPset.caption(), "  Tarvik-default-UPb.def  ");

    // The new mode reaches the panels at the next activation.
    step1.hide();
    step1.show();
    // In method 1 the U-Pb panel shows and the DROM panel is hidden.
    EXPECT_TRUE(step1.pict_UT.visible());
    EXPECT_FALSE(step1.pict_DROM.visible());
}

TEST_F(UPbRoad, LoadingIntoAnOpenStepTwoResetsIt) {
    frm2_UP& step2 = forms.get<frm2_UP>();
    // Step 2 is given a drawing and an enabled Copy, so the test can see that the reset clears
    // both.
    step2.cmdCopy.set_enabled(true);
    step2.pict1.canvas().line(0, 0, 100, 100);
    windows.reset_upb_window();
    EXPECT_TRUE(step2.pict1.canvas().commands().empty());
    EXPECT_FALSE(step2.cmdCopy.enabled());
    // Unloaded, so the second reset meets a Step 2 that is not loaded.
    step2.unload();
    settle();

    // A window that is not loaded is not created hidden: it would outlive
    // the last window the user can see.
    windows.reset_upb_window();
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());
}

TEST_F(UPbRoad, AMasterFileOpensItsFirstFileOrWithDriftFactorsItsFirstSample) {
    // Both data files the master file names sit in the data folder.
    data_file("std-01.csv", csv_export(kFullUPb));
    data_file("sample-02.csv", csv_export(kFullUPb));
    struct MasterCase {
        const char* what;
        std::string drift_factor;  // field 5 of row 1
        int row;
        const char* file;
    };
    // With an empty drift factor the batch opens at row 1, the standard; with 0.987 it opens at
    // row 2, the first sample.
    for (const MasterCase& c : {MasterCase{"standards to do", "\"\"", 1, "std-01.csv"},
                                MasterCase{"drift-corrected", "0.987", 2, "sample-02.csv"}}) {
        SCOPED_TRACE(c.what);
        frm1_Settings& step1 = start(1);
        read_kit_defaults(1);
        const std::string master = data_file(
            "batch.msf",
            testing::master_header("0002/0000/0001/0000") +
                testing::master_record({"\"std-01.csv\"", "\"1\"", "\"Std\"", "\"\"", "\"\"", c.drift_factor}) +
                testing::master_record({"\"sample-02.csv\"", "\"2\""}));
        ui.queue_path(master);
        step1.cmdOpenMaster.click();
        settle();
        ASSERT_EQ(ui.dialogs().size(), 1u);
        EXPECT_EQ(ui.dialogs()[0].filter, "All Files (*.*)|*.*|Master Files (*.msf)|*.msf");
        // Index 2 selects "Master Files (*.msf)".
        EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_EQ(store->Seq_Run, true);
        // The sequence folder keeps a trailing slash.
        EXPECT_EQ(store->Seq_Dir, (folder_ / "data").string() + "/");
        EXPECT_EQ(store->Master_File, master);
        EXPECT_EQ(store->Master_Name, "batch.msf");
        EXPECT_EQ(store->Seq_Index, c.row);
        EXPECT_EQ(store->Data_File, c.file);
        EXPECT_EQ(store->Data_File_Path, (folder_ / "data" / c.file).string());
        EXPECT_EQ(store->Method, 1);
        EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
        // A fresh UI, so the next case counts only its own dialog.
        ui = ScriptedUi();
    }
}

TEST_F(UPbRoad, AMasterFileCannotReachOutsideItsFolder) {
    // The file really exists beside the data folder, so the refusal comes from its name and not
    // from a missing file.
    data_file("../outside.csv", csv_export(kFullUPb));
    frm1_Settings& step1 = start(1);
    read_kit_defaults(1);
    store->Data_File = "before.csv";
    ui.queue_path(data_file("batch.msf", testing::master_header("0001/0000/0001/0000") +
                                             testing::master_record({"\"../outside.csv\"", "\"1\"", "\"Std\""})));
    step1.cmdOpenMaster.click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].request.text.find("not a plain file name"), std::string::npos);
    EXPECT_TRUE(step1.visible());
    // The refused master file leaves the file of before loaded.
    EXPECT_EQ(store->Data_File, "before.csv");
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());
}

TEST_F(UPbRoad, AMasterFileThatCannotBeReadKeepsTheBatchOfBefore) {
    frm1_Settings& step1 = start(1);
    read_kit_defaults(1);
    // A former batch that must survive the failed read.
    store->Master_File = "/batches/earlier.msf";
    store->Seq_Dir = "/batches/";
    // A header line and nothing more, so the master file cannot be read.
    ui.queue_path(data_file("broken.msf", "\"0003/0000/0001/0000\",\"No.\"\r\n"));
    step1.cmdOpenMaster.click();
    settle();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(store->Master_File, "/batches/earlier.msf");
    EXPECT_EQ(store->Seq_Dir, "/batches/");
    EXPECT_TRUE(step1.visible());
    EXPECT_FALSE(step1.cmdChooseUP.visible());  // the way is chosen all the same
}

TEST_F(UPbRoad, RealExportsOpenStepTwo) {
    const fs::path realdata = TARVIK_REALDATA_DIR;
    struct RealCase {
        const char* file;
        int hg_mass;
    };
    for (const RealCase& c :
         {RealCase{"agilent_cps_2015_91500_spot9.csv", 0}, RealCase{"agilent_cps_2023_NIST612_spot2.csv", 202}}) {
        // Each real file is skipped on its own when it is missing.
        if (!fs::exists(realdata / c.file)) TARVIK_SKIP_UNLESS_CI("no real data at " + realdata.string());
        SCOPED_TRACE(c.file);
        individual_step1();
        browse((realdata / c.file).string());
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_TRUE(shown_alone(forms.get<frm2_UP>()));
        EXPECT_EQ(store->Hgused_Mass, c.hg_mass);
        // Real exports hold more than 100 slices and a Pb207 column.
        EXPECT_GT(store->Num_Slices, 100);
        EXPECT_GT(store->Pos_Pb207, 0);
        // Unloaded so the next file starts from a new Step 1.
        forms.get<frm2_UP>().unload();
    }
}

}  // namespace
}  // namespace tarvik
