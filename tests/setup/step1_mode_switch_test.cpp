// Switching the mode from Step 1 with the start kit's settings and defaults
// files, and the way on to the U-Pb Step 2, which opens only for data that
// passed the U-Pb isotope check, whichever road loaded them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/settings_file.h"
#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "settings/frm_set_drom.h"
#include "setup/frm_help1.h"
#include "setup/frm_hg_isot.h"
#include "step1_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFullUPb = {"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"};
const std::vector<std::string> kNoPb207 = {"Pb204", "Pb206", "Pb208", "Th232", "U238"};
const std::vector<std::string> kDrom = {"ThO248", "UO254", "Zr91", "Ca43", "Sm147", "Pt195", "Pt198"};

class ModeSwitch : public testing::Step1Test {
protected:
    // Settings, "Load settings from file", with a file of the start kit.
    void load_settings(const char* name) {
        ui.queue_path((kit() / name).string());
        step1().mnuSettingsItem(0).click();
        settle();
    }

    // Step 1 becomes the active window again, as when the user closes Help, About.
    void reactivate() {
        step1().hlp1Item(10).click();
        settle();
        forms.get<frmHelp1>().cmdClose.click();
        settle();
    }

    // Step 1's trace-element panel with a table pasted from the clipboard.
    void paste_in_mode_0(const std::vector<std::string>& isotopes) {
        ui.clipboard_set_text(pasted_table(isotopes));
        step1().cmdPaste.click();
        settle();
        ASSERT_EQ(store->Data_File, " pasted from clipboard ");
    }

    bool next_step_open() { return store->Method == 1 ? step1().cmdOK1.enabled() : step1().Command9.enabled(); }
};

TEST_F(ModeSwitch, TheKitsModeOneSettingsOpenTheUPbPanelWhoseNextStepWaitsForAUPbExport) {
    const fs::path export_file = fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!fs::exists(export_file)) TARVIK_SKIP_UNLESS_CI("no real data at " + export_file.string());
    frm1_Settings& w = start(0);
    load_settings("Tarvik-UPb.set");
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(store->Method, 1);
    EXPECT_EQ(store->Settings_File, "Tarvik-UPb.set");

    // The panel follows at the next activation; the kit's example has no Pb207.
    reactivate();
    EXPECT_TRUE(w.pict_UT.visible());
    EXPECT_FALSE(w.pict_IS.visible());
    EXPECT_EQ(store->Data_File, "example-1.csv");
    EXPECT_EQ(store->Pos_Pb207, 0);
    EXPECT_FALSE(w.cmdOK1.enabled());

    ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
    w.cmdChooseSET.click();
    EXPECT_EQ(store->Method, 1);
    w.cmdIndividual.click();
    reactivate();
    EXPECT_FALSE(w.cmdOK1.enabled());

    ui.queue_path(export_file.string());
    w.cmdChooseUP.click();
    settle();
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    EXPECT_FALSE(forms.is_loaded<frm1_Settings>());

    // Back in Step 1, built for the U-Pb mode, Step 2 is open for the export.
    forms.get<frm2_UP>().cmdBack.click();
    settle();
    frm1_Settings& back = step1();
    EXPECT_EQ(back.caption(), "Tarv-AGE  -  Start window");
    EXPECT_FALSE(back.mnuSettingsItem(0).visible());
    EXPECT_EQ(back.lblUP.caption(), "  agilent_cps_2015_91500_spot9.csv  ");
    EXPECT_TRUE(back.cmdOK1.enabled());
    back.cmdOK1.click();
    settle();
    EXPECT_TRUE(forms.get<frm2_UP>().visible());
}

// A mode set by a settings file alone holds none of the defaults Step 2
// works on: every road to Step 2 says how to open a Default File, and Step
// 1 stays. With the kit's Default File of the mode read, Step 2 opens on
// its settings.
TEST_F(ModeSwitch, WithoutADefaultFileTheRoadsToStepTwoSayHowToOpenOne) {
    // A road to Step 2, pressed as the user presses it.
    struct Road {
        const char* name;
        std::function<void(frm1_Settings&)> press;
    };
    const auto button = [](CommandButton frm1_Settings::*road) {
        return [road](frm1_Settings& w) { (w.*road).click(); };
    };
    struct Case {
        const char* settings;
        std::vector<std::string> pasted;
        const char* defaults;
        int method;
        const char* where;  // how the message says to open a Default File
        std::vector<Road> roads;
    };
    const Case cases[] = {
        {"Tarvik-UPb.set",
         kFullUPb,
         "Tarvik-default-UPb.def",
         1,
         "\"Browse ...\" in the Default File row, or with the menu Defaults, ",
         {{"Next Step", button(&frm1_Settings::cmdOK1)},
          {"Open a master file", button(&frm1_Settings::cmdOpenMaster)},
          {"Paste data from clipboard", button(&frm1_Settings::cmdPaste1)},
          {"Browse and next step",
           [](frm1_Settings& w) {
               w.cmdIndividual.click();
               w.cmdChooseUP.click();
           }}}},
        {"Tarvik-DROM.set",
         kDrom,
         "Tarvik-default-DROM.def",
         3,
         "the menu Defaults, ",
         {{"Next Step", button(&frm1_Settings::Command9)},
          {"Paste data from clipboard", button(&frm1_Settings::cmdPaste_DROM)},
          {"Browse", button(&frm1_Settings::Command15)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        frm1_Settings& switched = start(0);
        paste_in_mode_0(c.pasted);
        load_settings(c.settings);
        reactivate();
        ASSERT_TRUE(next_step_open());
        ui = ScriptedUi();
        const std::vector<std::string> told = {
            std::string("No Default File (.DEF) has been read, and Step 2 needs its settings. Open one with ") +
            c.where + "\"Open default file\", please."};
        (c.method == 1 ? switched.cmdOK1 : switched.Command9).click();
        settle();
        EXPECT_EQ(ui.message_texts(), told);
        EXPECT_TRUE(switched.visible());
        EXPECT_FALSE(forms.is_loaded<frm2_UP>());

        // Every road of Step 1 in the mode, created anew as every return to
        // it creates it, says the same before any dialog opens.
        frm1_Settings& w = show_new_step1();
        for (const Road& road : c.roads) {
            SCOPED_TRACE(road.name);
            ui = ScriptedUi();
            ui.clipboard_set_text(pasted_table(c.pasted));
            road.press(w);
            settle();
            EXPECT_EQ(ui.message_texts(), told);
            EXPECT_TRUE(ui.dialogs().empty());
            EXPECT_FALSE(forms.is_loaded<frm2_UP>());
            EXPECT_FALSE(forms.is_loaded<frm_Hg_isot>());
            ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
            EXPECT_TRUE(w.visible());
        }
        CommandButton& next_step = c.method == 1 ? w.cmdOK1 : w.Command9;

        // The menu the message names is there to open one.
        ASSERT_TRUE(w.mnuDefault.visible());
        ui = ScriptedUi();
        ui.queue_path((kit() / c.defaults).string());
        w.mnuDefaultItem(0).click();
        settle();
        EXPECT_EQ(store->Method, c.method);
        next_step.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        ASSERT_TRUE(forms.is_loaded<frm2_UP>());
        frm2_UP& step2 = forms.get<frm2_UP>();
        EXPECT_EQ(step2.lblAv.caption(), "mean. +- 2s.e.");
        EXPECT_EQ(step2.txtSD.text(), "3");
        EXPECT_EQ(step2.chkShowSD.value(), 1);
        save_picture(step2, std::string("upb-step2-after-kit-defaults-mode-") + std::to_string(c.method));
        if (c.method == 3) {
            // The DROM defaults dialog shows the kit's DROM defaults.
            step2.cmdSett.click();
            settle();
            frm_Set_DROM& dialog = forms.get<frm_Set_DROM>();
            EXPECT_EQ(dialog.txtOL_SD.text(), "3");
            EXPECT_EQ(dialog.txtDwe(1).text(), "10");
            EXPECT_EQ(dialog.txtZizzRange.text(), "10");
            save_picture(dialog, "frm_Set_DROM-kit-defaults");
            dialog.cmdCancel.click();
            settle();
        }
        step2.unload();
        settle();
    }
}

// Step 1 lays itself out for the mode a settings file sets as soon as the
// file is read: panel, caption, menus and height, and no defaults file named.
TEST_F(ModeSwitch, ASettingsFileThatChangesTheModeLaysStepOneOutAtOnce) {
    struct SwitchCase {
        const char* settings;
        const char* caption;
        PictureBox frm1_Settings::*panel;
        double height;
        bool settings_menu;  // with the batch start's item alone
    };
    const SwitchCase cases[] = {
        {"Tarvik-UPb.set", "Tarv-AGE  -  Start window", &frm1_Settings::pict_UT, 9015, true},
        {"Tarvik-DROM.set", "Tarv-DROM  -  Start window", &frm1_Settings::pict_DROM, 5500, false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.settings);
        frm1_Settings& w = start(0);
        ASSERT_TRUE(w.pict_IS.visible());
        load_settings(c.settings);
        EXPECT_EQ(w.caption(), c.caption);
        for (PictureBox* panel : {&w.pict_IS, &w.pict_UT, &w.pict_DROM})
            EXPECT_EQ(panel->visible(), panel == &(w.*c.panel));
        EXPECT_NEAR(w.height(), c.height, 15);  // to the pixel
        EXPECT_EQ(w.mnuSettings.visible(), c.settings_menu);
        if (c.settings_menu) {
            for (int item = 0; item <= 2; ++item) EXPECT_FALSE(w.mnuSettingsItem(item).visible());
            EXPECT_TRUE(w.mnuSettingsItem(3).visible());
        }
        EXPECT_FALSE(w.mnuFileItem(1).visible());
        EXPECT_TRUE(w.mnuDefault.visible());
    }
    // The U-Pb panel names no defaults file until one is read.
    frm1_Settings& w = start(0);
    load_settings("Tarvik-UPb.set");
    EXPECT_EQ(w.lblUPset.caption(), kNoDefaultsFile);
    ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
    w.cmdChooseSET.click();
    EXPECT_EQ(w.lblUPset.caption(), "  Tarvik-default-UPb.def  ");
    load_settings("Tarvik-UPb.set");
    EXPECT_EQ(w.lblUPset.caption(), "  Tarvik-default-UPb.def  ");
}

// Data that a mode-0 road loaded take the check of the mode that a settings
// file sets: the kit's example never opens Next Step, a pasted table only
// when it holds the isotopes of the new mode.
TEST_F(ModeSwitch, ASettingsFileThatChangesTheModeChecksTheDataInTheStore) {
    struct SwitchCase {
        const char* what;
        std::vector<std::string> pasted;  // empty: the kit's example from the start
        const char* settings;
        bool next_step;
    };
    const std::vector<SwitchCase> cases = {
        {"the kit's example to U-Pb", {}, "Tarvik-UPb.set", false},
        {"the kit's example to DROM", {}, "Tarvik-DROM.set", false},
        {"a paste without Pb207 to U-Pb", kNoPb207, "Tarvik-UPb.set", false},
        {"a U-Pb paste to U-Pb", kFullUPb, "Tarvik-UPb.set", true},
        {"a U-Pb paste to DROM", kFullUPb, "Tarvik-DROM.set", false},
        {"a DROM paste to DROM", kDrom, "Tarvik-DROM.set", true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        start(0);
        if (!c.pasted.empty()) paste_in_mode_0(c.pasted);
        EXPECT_FALSE(store->UPb_Check_Passed);  // no check in mode 0
        load_settings(c.settings);
        reactivate();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_EQ(store->UPb_Check_Passed, c.next_step);
        EXPECT_EQ(next_step_open(), c.next_step);
        // Created anew, as after a return from Step 2, Step 1 says the same.
        show_new_step1();
        EXPECT_EQ(next_step_open(), c.next_step);
        ui = ScriptedUi();
    }
}

TEST_F(ModeSwitch, ADefaultsFileThatChangesTheModeChecksTheDataInTheStore) {
    start(0);
    paste_in_mode_0(kFullUPb);
    load_settings("Tarvik-DROM.set");
    frm1_Settings& drom = show_new_step1();
    EXPECT_FALSE(drom.Command9.enabled());  // the U-Pb names are no DROM isotopes

    ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
    drom.mnuDefaultItem(0).click();
    EXPECT_EQ(store->Method, 1);
    reactivate();
    EXPECT_TRUE(drom.pict_UT.visible());
    EXPECT_TRUE(drom.cmdOK1.enabled());
    EXPECT_EQ(store->Pos_Pb207, 3);
}

// Reading a file of the same mode checks nothing again: the mercury isotope
// the user chose stays.
TEST_F(ModeSwitch, AFileOfTheSameModeKeepsTheMercuryChoice) {
    frm1_Settings& w = start(1);
    read_kit_defaults(1);
    w.cmdIndividual.click();
    ui.queue_path(data_file("hg.csv", csv_export({"Pb204", "Pb206", "Pb207", "Pb208", "U238", "Hg199", "Hg201"})));
    w.cmdChooseUP.click();
    settle();
    ASSERT_FALSE(store->Hg_Choice_Done);  // the question is open
    forms.get<frm_Hg_isot>().opt199.set_value(true);
    settle();
    EXPECT_EQ(store->Hgused_Mass, 199);

    forms.get<frm2_UP>().cmdBack.click();
    settle();
    ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
    step1().cmdChooseSET.click();
    reactivate();
    EXPECT_EQ(store->Hgused_Mass, 199);
    EXPECT_TRUE(step1().cmdOK1.enabled());
}

}  // namespace
}  // namespace tarvik
