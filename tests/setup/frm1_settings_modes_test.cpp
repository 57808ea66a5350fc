// Step 1 as each program mode builds it: caption, panel, window height,
// menus, the internal-standard rows and the processing way of the U-Pb panel.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/settings_file.h"
#include "core/store/data_store.h"
#include "core/support/startup_fixtures.h"
#include "sequence/frm_file_list.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

using Step1Modes = testing::Step1Test;

// One mode's expected Step 1: its caption, panel, height, and which menus and items are shown.
struct ModeCase {
    int method;
    const char* caption;
    // A pointer to a member of frm1_Settings, compared below with the panels of the window started
    // for the case.
    PictureBox frm1_Settings::*panel;  // nullptr: no panel
    double height;                     // 0: the design height stays
    bool settings_menu, defaults_menu, reference_file_items;
    // Settings items 0..2 beside the start-kit item 3, which in mode 1 opens the batch start.
    bool settings_items = true;
};

// Each case starts Step 1 anew in its mode and checks the window against its row.
TEST_F(Step1Modes, EachModeBuildsItsCaptionPanelHeightAndMenus) {
    const std::vector<ModeCase> cases = {
        {0, "TARVIK  -  Step 1: File selection, internal standard", &frm1_Settings::pict_IS, 0, true, false, true},
        {1, "Tarv-AGE  -  Start window", &frm1_Settings::pict_UT, 9015, true, true, false, false},
        {3, "Tarv-DROM  -  Start window", &frm1_Settings::pict_DROM, 5500, false, true, false},
        // A mode no panel belongs to: the window as designed.
        {2, "TARVIK  -  Step 1: File selection, internal standard", nullptr, 0, true, true, true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("Method " + std::to_string(c.method));
        frm1_Settings& step1 = start(c.method);
        EXPECT_EQ(step1.caption(), c.caption);
        for (PictureBox* panel : {&step1.pict_IS, &step1.pict_UT, &step1.pict_DROM})
            EXPECT_EQ(panel->visible(), c.panel && panel == &(step1.*c.panel));
        if (c.height != 0) {
            // A tolerance of 15 is allowed, because the window's height comes out near the mode's
            // value rather than exactly on it.
            EXPECT_NEAR(step1.height(), c.height, 15);
        }
        EXPECT_TRUE(step1.mnuFile.visible());
        EXPECT_EQ(step1.mnuSettings.visible(), c.settings_menu);
        if (c.settings_menu) {
            // Items 0 to 2 follow settings_items; item 3 stays visible in every mode where the
            // menu is shown.
            for (int item = 0; item <= 2; ++item) EXPECT_EQ(step1.mnuSettingsItem(item).visible(), c.settings_items);
            EXPECT_TRUE(step1.mnuSettingsItem(3).visible());
        }
        EXPECT_EQ(step1.mnuDefault.visible(), c.defaults_menu);
        EXPECT_TRUE(step1.hlp1.visible());
        EXPECT_EQ(step1.mnuFileItem(1).visible(), c.reference_file_items);
        EXPECT_EQ(step1.mnuFileItem(2).visible(), c.reference_file_items);
        EXPECT_TRUE(step1.mnuFileItem(3).visible());
    }
}

// Each activation sets the mode's height: the window keeps the one size the
// first activation gave it.
TEST_F(Step1Modes, UPbAndDromStepOneKeepOneHeightOnEveryActivation) {
    // Each mode is started, then hidden and shown twice; if activation changed the height again,
    // the sizes would drift from the first ones.
    for (const auto& [method, height] : {std::pair{1, 9015.0}, std::pair{3, 5500.0}}) {
        SCOPED_TRACE(method);
        frm1_Settings& step1 = start(method);
        const double first = step1.height();
        const double client = step1.scale_height();
        EXPECT_NEAR(first, height, 15);
        for (int again = 0; again < 2; ++again) {
            step1.hide();
            step1.show();
            settle();
            // The outer height and the scale height must both equal their first values exactly,
            // with no tolerance.
            EXPECT_EQ(step1.height(), first);
            EXPECT_EQ(step1.scale_height(), client);
        }
    }
}

TEST_F(Step1Modes, MenusCarryTheirCaptionsInOrder) {
    frm1_Settings& step1 = start(0);
    // Collects item captions in the order for_each visits them, so the order of the items is
    // checked too.
    const auto captions = [](ControlArray<MenuItem>& items) {
        std::vector<std::string> texts;
        items.for_each([&](int, MenuItem& item) { texts.push_back(item.caption()); });
        return texts;
    };
    EXPECT_EQ(step1.mnuFile.caption(), "File");
    EXPECT_EQ(captions(step1.mnuFileItem), (std::vector<std::string>{"Open Data File", "Open Standard Composition File",
                                                                     "Open Standard Measurement File", "Exit"}));
    EXPECT_EQ(step1.mnuSettings.caption(), "Settings");
    EXPECT_EQ(captions(step1.mnuSettingsItem),
              (std::vector<std::string>{"Load settings from file", "Show Settings window",
                                        "Set import for the format of data files",
                                        "Specify the path to the StartKit directory"}));
    EXPECT_EQ(step1.mnuDefault.caption(), "Defaults");
    EXPECT_EQ(captions(step1.mnuDefaultItem), (std::vector<std::string>{"Open default file", "Modify defaults",
                                                                        "Specify import filter for the data files"}));
    EXPECT_EQ(step1.hlp1.caption(), "Help");
    EXPECT_EQ(captions(step1.hlp1Item),
              (std::vector<std::string>{"Most important points ...", "Flow chart", "Introduction (article, MAC)",
                                        "Format of the files", "Explanation to the example files", "Equations",
                                        "Exported results", "-", "Visit Tarvik homepage for latest version and help",
                                        "About"}));
    // The help items are numbered from 1 to 10, with no item 0.
    EXPECT_TRUE(step1.hlp1Item.contains(1) && step1.hlp1Item.contains(10) && !step1.hlp1Item.contains(0));
}

// In mode 0 only the trace-element panel is shown, yet the texts and sizes of all three panels are
// checked.
TEST_F(Step1Modes, PanelsCarryTheirTitlesAndVersionLines) {
    frm1_Settings& step1 = start(0);
    EXPECT_EQ(step1.lblTitle_Trace.caption(),
              "Data reduction, outlier rejection and calculation of isotope concentrations using internal standards "
              "from laser icp-ms analyses");
    EXPECT_EQ(step1.lblRizsa(6).caption(), "version beta H03.  -  18 April 2009");
    EXPECT_EQ(step1.lblTitle_UP.caption(),
              "Data reduction and calculation of isotope ratios for U/Pb geochronology from time resolved raw data "
              "files");
    EXPECT_EQ(step1.lblVersion_UP.caption(), "version Beta 01b  -  14 Dec. 2008");
    EXPECT_EQ(step1.lblTitle_DROM.caption(),
              "Data reduction, outlier rejection and calculation of average cps values and analyte ratios");
    EXPECT_EQ(step1.lblVersion_DROM.caption(), "version beta H02.  -  1 Nov. 2008");
    EXPECT_EQ(step1.pict_DROM.canvas().back_colour(), (Rgb{255, 255, 192}));
    for (const PictureBox* panel : {&step1.pict_IS, &step1.pict_DROM}) EXPECT_EQ(panel->height(), 9735);
    EXPECT_EQ(step1.pict_UT.height(), 9615);
    EXPECT_EQ(step1.pict_UT.width(), 8655);
}

TEST_F(Step1Modes, InternalStandardRowsFollowTheirNumber) {
    struct RowsCase {
        int is_count;
        double frame_height;
        bool heading_shown;
        std::string heading;
    };
    // With one standard the frame is at its smallest and the heading is hidden; two and three
    // standards each make the frame taller and show a heading.
    for (const RowsCase& c : std::vector<RowsCase>{{1, 1695, false, ""},
                                                   {2, 3135, true, "Two Internal Standards"},
                                                   {3, 4575, true, "Three Internal Standards"}}) {
        SCOPED_TRACE(c.is_count);
        frm1_Settings& step1 = start(0, c.is_count);
        EXPECT_EQ(step1.Frame2.height(), c.frame_height);
        EXPECT_EQ(step1.lblIntHead.visible(), c.heading_shown);
        if (c.heading_shown) {
            EXPECT_EQ(step1.lblIntHead.caption(), c.heading);
        }
    }
    // Any other number leaves the rows as they are, in every mode.
    frm1_Settings& step1 = start(1, 1);
    EXPECT_EQ(step1.Frame2.height(), 1695);
    // setISnum is set to 7 and the window is shown again; the frame keeps the height from one
    // standard.
    store->setISnum = 7;
    step1.hide();
    step1.show();
    EXPECT_EQ(step1.Frame2.height(), 1695);
}

TEST_F(Step1Modes, UPbPanelFollowsTheProcessingWay) {
    start_up(1);
    // Clearing Data_File before the window is built lets it start with no data file.
    store->Data_File.clear();  // the example data of the start kit aside
    frm1_Settings& step1 = show_new_step1();
    // No way chosen yet: the data file waits for one.
    EXPECT_TRUE(step1.cmdIndividual.visible());
    EXPECT_TRUE(step1.lblRizsa(27).visible());
    EXPECT_FALSE(step1.lblRizsa(26).visible());
    EXPECT_FALSE(step1.cmdChooseUP.enabled());
    EXPECT_FALSE(step1.lblUP.enabled());
    EXPECT_FALSE(step1.cmdOK1.enabled());  // no data file
    // With no data file the label shows only spaces.
    EXPECT_EQ(step1.lblUP.caption(), "    ");
    // The start-up reads a settings file, no defaults file.
    EXPECT_EQ(step1.lblUPset.caption(), kNoDefaultsFile);

    step1.cmdIndividual.click();
    // Choosing individual processing sets Seq_Run to false and swaps label 27 for label 26.
    EXPECT_EQ(store->Seq_Run, false);
    EXPECT_FALSE(step1.cmdIndividual.visible());
    EXPECT_FALSE(step1.cmdCreate.visible());
    EXPECT_FALSE(step1.cmdOpenMaster.visible());
    EXPECT_FALSE(step1.Line4.visible());
    EXPECT_TRUE(step1.lblRizsa(26).visible());
    EXPECT_FALSE(step1.lblRizsa(27).visible());
    EXPECT_TRUE(step1.cmdChooseUP.enabled());

    // The way lasts: a new window shows individual processing at once.
    frm1_Settings& again = show_new_step1();
    EXPECT_FALSE(again.cmdIndividual.visible());
    EXPECT_FALSE(again.cmdCreate.visible());
    EXPECT_TRUE(again.lblRizsa(26).visible());
    EXPECT_TRUE(again.cmdChooseUP.enabled());

    // Browse and next step, then Cancel: the group stays hidden.
    again.cmdChooseUP.click();
    EXPECT_FALSE(again.Picture3.visible());
    EXPECT_TRUE(forms.is_loaded<frm1_Settings>());
}

TEST_F(Step1Modes, CreatingAMasterFileOpensTheFileListBesideStepOne) {
    frm1_Settings& step1 = start(1);
    // List_Mode is set to 2 first, so the test shows that Create resets it to 0.
    store->List_Mode = 2;
    step1.cmdCreate.click();
    settle();
    EXPECT_EQ(store->Seq_Run, true);
    EXPECT_EQ(store->List_Mode, 0);
    EXPECT_TRUE(forms.get<frm_FileList>().visible());
    EXPECT_TRUE(step1.visible());
    EXPECT_FALSE(step1.cmdChooseUP.visible());
    EXPECT_FALSE(step1.lblUP.visible());
    EXPECT_FALSE(step1.lblRizsa(24).visible());
    EXPECT_TRUE(step1.lblRizsa(27).visible());
    EXPECT_TRUE(step1.cmdCreate.visible());

    // A new window keeps the sequential way.
    forms.get<frm_FileList>().unload();
    frm1_Settings& again = show_new_step1();
    EXPECT_FALSE(again.cmdIndividual.visible());
    EXPECT_FALSE(again.cmdChooseUP.visible());
    EXPECT_FALSE(again.Line4.visible());
    EXPECT_TRUE(again.cmdOpenMaster.visible());
}

TEST_F(Step1Modes, ShowSettingsWindowReturnsToStepOne) {
    frm1_Settings& step1 = start(0);
    step1.mnuSettingsItem(1).click();
    settle();
    // Return_Tag marks that the dialog was opened from Step 1; it is cleared on unload and Step 1
    // becomes the active form again.
    EXPECT_EQ(store->Return_Tag, "back to start");
    frm_SetIS& dialog = forms.get<frm_SetIS>();
    EXPECT_TRUE(dialog.visible());
    EXPECT_TRUE(step1.visible());

    dialog.unload();
    settle();
    EXPECT_EQ(forms.active_form(), &step1);
    EXPECT_EQ(store->Return_Tag, "");
}

TEST_F(Step1Modes, DefaultsMenuOpensTheDefaultsDialogInModesOneAndThree) {
    for (int method : {1, 3}) {
        SCOPED_TRACE(method);
        frm1_Settings& step1 = start(method);
        step1.mnuDefaultItem(1).click();
        settle();
        EXPECT_TRUE(forms.get<frm_SetUP>().visible());
        // The dialog is unloaded so the next mode's start finds no frm_SetUP left open.
        forms.get<frm_SetUP>().unload();
    }
}

TEST_F(Step1Modes, LoadSettingsFromFileTakesItsCompositionFile) {
    frm1_Settings& step1 = start(0);
    const std::string path = (kit() / "Tarvik-default-h.set").string();
    ui.queue_path(path);
    step1.mnuSettingsItem(0).click();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].filter, "All Files (*.*)|*.*|Setting Files (*.set)|*.set");
    // Index 2 selects the second filter pair of the string, the .set files.
    EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
    EXPECT_EQ(ui.dialogs()[0].start_folder, store->Prog_Dir);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    // Loading the settings file also loads the composition file it names, here from the kit
    // folder.
    EXPECT_EQ(store->Settings_File, "Tarvik-default-h.set");
    EXPECT_EQ(store->Settings_File_Path, path);
    EXPECT_EQ(store->Stc_File, "NIST610-GeoReM.stc");
    EXPECT_EQ(store->Stc_File_Path, (kit() / "NIST610-GeoReM.stc").string());
    EXPECT_GT(store->Stc_Count, 0);
    // A settings file is no defaults file.
    EXPECT_EQ(step1.lblUPset.caption(), kNoDefaultsFile);

    // A cancelled dialog changes nothing.
    store->Settings_File = "kept";
    step1.mnuSettingsItem(0).click();
    EXPECT_EQ(store->Settings_File, "kept");
}

// A settings file or composition file that cannot be read leaves the one in
// force under its own name.
TEST_F(Step1Modes, LoadSettingsFromFileRenamesOnlyWhatItRead) {
    frm1_Settings& step1 = start(0);
    const std::string kit_settings = read_file(kit() / "Tarvik-default-h.set").value_or("");
    const std::string stc_line = "\"NIST610-GeoReM.stc\",\"setSTCfile_IS\"";
    ASSERT_NE(kit_settings.find(stc_line), std::string::npos);
    std::string missing_stc = kit_settings;
    // The copy is the kit settings with only the composition file's name changed, to one that does
    // not exist.
    missing_stc.replace(missing_stc.find(stc_line), stc_line.size(), "\"missing.stc\",\"setSTCfile_IS\"");
    const std::string other = data_file("other.set", missing_stc);
    // A file holding only the Method line cannot be read as a whole settings file.
    const std::string broken = data_file("broken.set", "0,\"Method\"\r\n");
    const std::string composition = store->Stc_File, composition_path = store->Stc_File_Path;
    const int composition_count = store->Stc_Count;
    ASSERT_GT(composition_count, 0);

    // The settings are read, their composition file is not: the table in
    // force keeps its name.
    ui.queue_path(other);
    step1.mnuSettingsItem(0).click();
    ASSERT_EQ(ui.messages().size(), 1u);
    // rfind(..., 0) == 0 tests that the message starts with the load error for the missing
    // composition file.
    EXPECT_EQ(ui.messages()[0].request.text.rfind(
                  "Error occurred while trying to load file: " + (kit() / "missing.stc").string(), 0),
              0u);
    // The settings themselves were read, so their name changes, while the composition table keeps
    // its old name, path and count.
    EXPECT_EQ(store->Settings_File, "other.set");
    EXPECT_EQ(store->Settings_File_Path, other);
    EXPECT_EQ(store->Stc_File, composition);
    EXPECT_EQ(store->Stc_File_Path, composition_path);
    EXPECT_EQ(store->Stc_Count, composition_count);

    // Settings that cannot be read keep the settings in force and their name.
    ui = ScriptedUi();
    ui.queue_path(broken);
    step1.mnuSettingsItem(0).click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].request.text.rfind("Error occurred while trying to load file: " + broken, 0), 0u);
    EXPECT_EQ(store->Settings_File, "other.set");
    EXPECT_EQ(store->Settings_File_Path, other);
    // The refused file also leaves the defaults label at no file.
    EXPECT_EQ(step1.lblUPset.caption(), kNoDefaultsFile);
    EXPECT_EQ(store->Stc_File, composition);
}

// The Settings and Defaults menus read files as the user chooses them. A
// value the dialogs would not write but whose use is defined loads; a value
// past a table it counts in is refused naming the line alone; the advice
// to specify the start kit's path is for a file cut short (or missing).
TEST_F(Step1Modes, TheMenusLoadValuesWithAMeaningAndNameALineAtFaultWithoutTheStartKitAdvice) {
    frm1_Settings& step1 = start(0);
    // A copy of a kit file under `name`, with `values` in front of their keys.
    const auto kit_copy = [this](const char* from, const char* name,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
        std::filesystem::copy_file(kit() / from, kit() / name);
        for (const auto& [key, value] : values) set_in_kit_file(name, key, value);
        return (kit() / name).string();
    };
    const std::string advice =
        "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
        "StartKit directory].";
    const std::string load = "Error occurred while trying to load file: ";

    // Internal standard 2 from 301 amu (none of the isotopes), 3 from 50 amu.
    const std::string boundaries =
        kit_copy("Tarvik-default-h.set", "boundaries.set", {{"setMas2", "301"}, {"setMass3", "50"}});
    ui.queue_path(boundaries);
    step1.mnuSettingsItem(0).click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{});
    EXPECT_EQ(store->Settings_File, "boundaries.set");
    EXPECT_EQ(store->setMas2, Value(301));
    EXPECT_EQ(store->setMass3, Value(50));

    // Four internal standards: the program has rows for three.
    const std::string four = kit_copy("Tarvik-default-h.set", "four.set", {{"setISnum", "4"}});
    // Cut short after line 50, within the preferred ratios' flags.
    const std::vector<std::string> kit_lines =
        testing::crlf_lines(read_file(kit() / "Tarvik-default-h.set").value_or(""));
    std::string first_50;
    for (std::size_t l = 0; l < 50; ++l) first_50 += kit_lines[l] + "\r\n";
    const std::string short_file = data_file("short.set", first_50);
    struct Refused {
        std::string path;
        std::string message;
    };
    // Only the cut-short file gets the start-kit advice; the file with four standards names its
    // line and key alone.
    const Refused refused[] = {
        {four,
         load + four +
             "\r\rLine 30 of four.set: it holds 4; expected a whole number from 1 to 3 and the key \"setISnum\"."},
        {short_file, load + short_file + advice +
                         "\r\rLine 51 of short.set: the file ends before it; expected a value and the key "
                         "\"setRatioShow(4)\"."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.path);
        ui = ScriptedUi();
        ui.queue_path(r.path);
        step1.mnuSettingsItem(0).click();
        settle();
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{r.message});
        // Each refused file leaves the settings loaded earlier from boundaries.set in force.
        EXPECT_EQ(store->Settings_File, "boundaries.set");
        EXPECT_EQ(store->setMas2, Value(301));
    }

    // The U-Pb mode's settings, then a Default File preferring a standard
    // past its list of four: none is chosen.
    ui = ScriptedUi();
    ui.queue_path((kit() / "Tarvik-UPb.set").string());
    step1.mnuSettingsItem(0).click();
    settle();
    ASSERT_EQ(store->Method, 1);
    // With four standards listed at indexes 0 to 3, a preference of 4 is past the list, yet it
    // loads as it is without a message.
    const std::string preferred = kit_copy("Tarvik-default-UPb.def", "preferred.def", {{"setPrefSTD", "4"}});
    ui.queue_path(preferred);
    step1.mnuDefaultItem(0).click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{});
    EXPECT_EQ(store->Defaults_File, "preferred.def");
    EXPECT_EQ(step1.lblUPset.caption(), "  preferred.def  ");
    EXPECT_EQ(store->setPrefSTD, Value(4));
    EXPECT_EQ(store->setNumSTD, Value(4));
}

TEST_F(Step1Modes, LoadSettingsFromFileSaysHowToOpenADefaultsFile) {
    frm1_Settings& step1 = start(0);
    // Both the kit's .def file and an upper-case .DEF copy must be refused with the same advice.
    for (const char* name : {"Tarvik-default-UPb.def", "mine.DEF"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = kit() / name;
        // The copy is made only when absent, so copy_file does not fail on an existing file.
        if (!std::filesystem::exists(path)) std::filesystem::copy_file(kit() / "Tarvik-default-UPb.def", path);
        ui = ScriptedUi();
        ui.queue_path(path.string());
        step1.mnuSettingsItem(0).click();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].request.text,
                  "Error occurred while trying to load file: " + path.string() + "\r\r\"" + name +
                      "\" is a Default File (.def) of the U-Pb and DROM modes, not a Setting File (.set).\r\rTo open "
                      "it, load the Setting File of the U-Pb or DROM mode here first (its first line holds 1 or 3), "
                      "then choose the Default File with \"Browse ...\" in the U-Pb panel or with Defaults, \"Open "
                      "default file\".");
        EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
        // Nothing was read.
        EXPECT_EQ(store->Method, 0);
        EXPECT_EQ(store->Settings_File, "Tarvik-default-h.set");
    }
}

TEST_F(Step1Modes, ExitButtonsAndTheFileMenuEndTheProgram) {
    struct ExitCase {
        int method;
        const char* what;
        std::function<void(frm1_Settings&)> press;
    };
    const std::vector<ExitCase> cases = {
        {0, "cmdClose", [](frm1_Settings& w) { w.cmdClose.click(); }},
        {1, "cmdExitUP", [](frm1_Settings& w) { w.cmdExitUP.click(); }},
        {3, "cmdExitDROM", [](frm1_Settings& w) { w.cmdExitDROM.click(); }},
        {1, "File / Exit", [](frm1_Settings& w) { w.mnuFileItem(3).click(); }},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        start_up(c.method);
        bool ended = false;
        // Each case builds its own program windows with an end callback that sets ended, so the
        // test can tell whether the program ended.
        ProgramWindows windows_of_run{*store, ui, [&ended] { ended = true; }};
        FormManager& program = windows_of_run.forms();
        frm1_Settings& step1 = program.get<frm1_Settings>();
        step1.show();
        // An extra window is shown beside Step 1; after the exit, loaded_count 0 shows it was
        // closed as well.
        program.get<frm_SetUP>().show();  // a window beside Step 1 closes as well
        c.press(step1);
        settle();
        EXPECT_TRUE(ended);
        EXPECT_EQ(program.loaded_count(), 0);
    }
}

}  // namespace
}  // namespace tarvik
