// The directory window: the start-kit folder saved where the start reads
// it, and the batch of a folder listed, its standards marked by name and
// started from the folder's master file.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/colours.h"
#include "core/files/load_messages.h"
#include "core/sequence/batch_open.h"
#include "core/startup/start_up.h"
#include "core/support/batch_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "sequence/frm_chose_dir.h"
#include "sequence/sequence_fixture.h"
#include "setup/frm_missing_upb.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Adds three helpers to the sequence windows' fixture: opening the directory window, checking
// whether it is still loaded, and the path of the start-path file inside the test folder.
class ChoseDirWindow : public testing::SequenceWindowTest {
protected:
    // The window is shown and then settled, so the test reads controls whose showing code has
    // already run.
    frm_ChoseDir& open() {
        frm_ChoseDir& w = forms.get<frm_ChoseDir>();
        w.show();
        settle();
        return w;
    }
    // Separates a window that closed itself on Save or Process from one that stayed open after a
    // message.
    bool open_still() const { return forms.is_loaded<frm_ChoseDir>(); }
    // The start-path file sits under the fixture folder's config/tarvik, where Load_Start_Path
    // later reads it.
    fs::path user_start_path() const { return folder_ / "config" / "tarvik" / kStartPathName; }
};

// Mode 0 opens the start-kit layout: Save instead of OK, and a label that names the settings file
// and the quoted kit folder.
TEST_F(ChoseDirWindow, TheStartKitFolderIsSavedWhereTheStartReadsIt) {
    start_up(0);
    frm_ChoseDir& first = open();
    EXPECT_TRUE(first.cmdSave.visible());
    EXPECT_FALSE(first.cmdOK.visible());
    EXPECT_NE(first.lblRizsa(1).caption().find("(Tarvik-default-h.set)"), std::string::npos);
    EXPECT_NE(first.lblRizsa(1).caption().find("'" + kit().string() + "'"), std::string::npos);
    first.cmdSave.click();  // before any folder
    settle();
    EXPECT_FALSE(open_still());
    // With no folder chosen, Save still writes the file and closes the window; the file holds an
    // empty quoted path and a CR LF line end.
    EXPECT_EQ(read_file(user_start_path()), "\"\"\r\n");

    const fs::path chosen = batch_folder("work", {});
    frm_ChoseDir& w = open();
    ASSERT_TRUE(w.Dir1.set_path(chosen.string()));
    EXPECT_EQ(w.lblPath.caption(), chosen.string());
    w.cmdSave.click();
    settle();
    EXPECT_EQ(read_file(user_start_path()), "\"" + chosen.string() + "\"\r\n");
    // Reading the start path from the program folder must bring back the chosen folder as
    // Start_Dir without any message, which shows that Save wrote where the start reads.
    ASSERT_TRUE(Load_Start_Path(*store, ui, folder_ / "prog"));
    EXPECT_EQ(store->Start_Dir, chosen.string());
    EXPECT_TRUE(messages().empty());
}

TEST_F(ChoseDirWindow, AStartPathThatCannotBeWrittenIsToldAndTheWindowStays) {
    start_up(0);
    // The config folder is removed so that a plain file of the same name can take its place, and
    // config/tarvik can then never be created.
    fs::remove_all(folder_ / "config");
    ASSERT_TRUE(write_file_atomically(folder_ / "config", "a file, not a folder"));
    frm_ChoseDir& w = open();
    w.cmdSave.click();
    settle();
    // The failure is told as kSaveFailed, two CRs, then the file's path with its cause; the window
    // stays open so the user can try again.
    EXPECT_EQ(messages(), std::vector<std::string>{std::string(kSaveFailed) + "\r\r" + user_start_path().string() +
                                                   ": no such folder."});
    EXPECT_TRUE(open_still());
    EXPECT_TRUE(w.visible());
}

TEST_F(ChoseDirWindow, TheBatchViewMarksStandardsByNameAndGreysTheOthers) {
    start_upb();
    const fs::path folder =
        batch_folder("Run1", {{"a_STD_01.csv", "x"}, {"b_std_02.csv", "x"}, {"c_03.csv", "x"}, {"d_STD.csv", "x"}});
    // A subfolder is not a file, so the list below still counts only the four CSV files.
    fs::create_directories(folder / "sub");
    frm_ChoseDir& w = open();
    EXPECT_TRUE(w.cmdOK.visible());
    EXPECT_FALSE(w.cmdSave.visible());
    EXPECT_FALSE(w.FlexGrid2.visible());
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    EXPECT_EQ(w.List1.list_count(), 4);
    // The batch folder is stored with a trailing slash, so file names can be joined to it
    // directly.
    EXPECT_EQ(store->Seq_Dir, folder.string() + "/");
    look_at(w, "frm_ChoseDir-batch-folders");

    w.cmdOK.click();
    EXPECT_FALSE(w.cmdOK.visible());
    EXPECT_TRUE(w.FlexGrid2.visible());
    EXPECT_TRUE(w.pictHead.visible());
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 4), "Pb206/U238");
    // Only the upper-case STD in a name marks a standard here: b_std_02 stays unmarked like c_03,
    // and every unmarked name is drawn in palette colour 8.
    const std::vector<std::string> status = {"Std", "", "", "Std"};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(w.FlexGrid2.text_matrix(r, 0), std::to_string(r));
        EXPECT_EQ(w.FlexGrid2.text_matrix(r, 2), status[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(w.FlexGrid2.fore_colour_at(r, 1) == palette_colour(8), status[static_cast<std::size_t>(r - 1)].empty());
    }
    look_at(w, "frm_ChoseDir-batch");
}

// Once the folder has its master file, the view shows the types "Process"
// follows: the user's standards, not the names that hold "STD".
TEST_F(ChoseDirWindow, TheBatchViewShowsTheTypesOfTheFoldersMasterFile) {
    // Without a master file of its own, the folder would be marked by name, and only STDCZ_PLE_03
    // holds STD; the master file instead marks 91500 and GJ1 as standards and leaves STDCZ_PLE_03
    // as a sample.
    start_upb();
    const fs::path folder = batch_folder(
        "Run4", {{"91500_01.csv", "x"}, {"GJ1_02.csv", "x"}, {"STDCZ_PLE_03.csv", "x"}, {"notes.txt", "x"}});
    const std::string master = (folder / "0-Run4.msf").string();
    write_file_atomically(master, testing::new_master_file_text({{"91500_01.csv", "Std", "91500"},
                                                                 {"GJ1_02.csv", "Std", "GJ-1"},
                                                                 {"STDCZ_PLE_03.csv", "", "Plesovice"}}));
    // Each case sets Master_File before the window opens, so the two runs differ only in which
    // master file the view consults.
    struct Case {
        const char* what;
        std::string master_file;
        std::map<std::string, std::string> status;  // by file name; the others ""
    };
    const Case cases[] = {
        {"the folder's master file", master, {{"91500_01.csv", "Std"}, {"GJ1_02.csv", "Std"}}},
        {"a master file of another folder: by name", (folder_ / "data" / "other.msf").string(),
         {{"STDCZ_PLE_03.csv", "Std"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->Master_File = c.master_file;
        frm_ChoseDir& w = open();
        ASSERT_TRUE(w.Dir1.set_path(folder.string()));
        w.cmdOK.click();
        // Five rows: the four files given and the master file written beside them; notes.txt and
        // the .msf file are listed but never marked.
        ASSERT_EQ(store->Num_Dir_Files, 5);
        for (int r = 1; r <= 5; ++r) {
            const std::string& name = w.FlexGrid2.text_matrix(r, 1);
            SCOPED_TRACE(name);
            const auto it = c.status.find(name);
            const std::string status = it == c.status.end() ? "" : it->second;
            EXPECT_EQ(w.FlexGrid2.text_matrix(r, 2), status);
            EXPECT_EQ(w.FlexGrid2.fore_colour_at(r, 1) == palette_colour(8), status.empty());
        }
        if (c.master_file == master) save_picture(w, "frm_ChoseDir-batch-master-file-types");
        // The window is unloaded after each case, so the next case opens and lists the folder
        // afresh.
        w.unload();
        settle();
    }
}

// The real 2015 zircon exports with 91500 and GJ-1 marked as standards in
// the folder's master file, Plesovice as the sample: none of the names holds
// "STD", yet the view shows the two standards, and "Process" opens the first
// of them.
TEST_F(ChoseDirWindow, TheRealBatchViewShowsTheStandardsThatProcessOpens) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    // Without the first export on this machine, the test goes to the skip macro with the folder it
    // looked in.
    if (!fs::exists(exports / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " + exports.string());
    start_upb();
    const fs::path folder = batch_folder("Run2015", {});
    // write_real_batch fills the folder from the exports, and the path it returns becomes
    // Master_File, so the view and Process both use this batch's master file.
    store->Master_File = testing::write_real_batch(exports, folder,
                                                   {{testing::kRealBatchExports[0], "Std", "91500"},
                                                    {testing::kRealBatchExports[1], "Std", "GJ-1"},
                                                    {testing::kRealBatchExports[2], "", "Plesovice"}})
                             .string();
    frm_ChoseDir& w = open();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    w.cmdOK.click();
    // Four rows: the three exports and their master file.
    ASSERT_EQ(store->Num_Dir_Files, 4);
    const std::map<std::string, std::string> status = {{testing::kRealBatchExports[0], "Std"},
                                                       {testing::kRealBatchExports[1], "Std"}};
    for (int r = 1; r <= 4; ++r) {
        const std::string& name = w.FlexGrid2.text_matrix(r, 1);
        SCOPED_TRACE(name);
        const auto it = status.find(name);
        const std::string expected = it == status.end() ? "" : it->second;
        EXPECT_EQ(w.FlexGrid2.text_matrix(r, 2), expected);
        EXPECT_EQ(w.FlexGrid2.fore_colour_at(r, 1) == palette_colour(8), expected.empty());
    }
    look_at(w, "frm_ChoseDir-batch-real-2015");

    // Process loads the first standard, row 1, and counts both standards from the master file.
    w.cmdProc.click();
    settle();
    // gtest streams the message only when the check fails, so front() is read only when a message
    // exists.
    EXPECT_TRUE(messages().empty()) << messages().front();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    EXPECT_EQ(store->Seq_Index, 1);
    EXPECT_EQ(store->Data_File, testing::kRealBatchExports[0]);
    EXPECT_EQ(store->Num_Std, 2);
}

TEST_F(ChoseDirWindow, ProcessStartsOnlyTheBatchOfTheFoldersMasterFile) {
    start_upb();
    const fs::path folder = batch_folder("Run2", {{"a.csv", upb_export()}, {"b.csv", upb_export(false)}});
    frm_ChoseDir& w = open();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    w.cmdOK.click();
    w.cmdProc.click();
    settle();
    // The folder has no master file of its own yet, so Process refuses, tells why, and leaves the
    // window open.
    EXPECT_EQ(messages(), std::vector<std::string>{kNoMasterFileOfFolder});
    EXPECT_TRUE(open_still());

    // The first standard is loaded: a sample before it is passed by.
    const std::string master = (folder / "0-Run2.msf").string();
    // The sample b.csv comes first, so the batch starts at row 2 with a.csv, and b.csv, made by
    // upb_export(false), is never loaded.
    write_file_atomically(master, testing::new_master_file_text({{"b.csv", "", ""}, {"a.csv", "Std", "91500"}}));
    store->Master_File = master;
    w.cmdProc.click();
    settle();
    EXPECT_FALSE(open_still());
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    EXPECT_TRUE(forms.get<frm2_UP>().visible());
    // Seq_Index counts master-file rows from 1, so skipping the leading sample lands on 2.
    EXPECT_EQ(store->Seq_Index, 2);
    EXPECT_EQ(store->Seq_Run, true);
    EXPECT_EQ(store->Data_File, "a.csv");
    EXPECT_EQ(store->Master_Name, "0-Run2.msf");
}

TEST_F(ChoseDirWindow, AFirstStandardWithoutTh232EndsInTheMissingIsotopeWindow) {
    start_upb();
    // Here the upb_export(false) file is the first standard itself, so loading it ends in the
    // missing-isotope window, not in Step 2.
    const fs::path folder = batch_folder("Run3", {{"a.csv", upb_export(false)}, {"b.csv", upb_export()}});
    const std::string master = (folder / "0-Run3.msf").string();
    write_file_atomically(master,
                          testing::new_master_file_text({{"a.csv", "Std", "91500"}, {"b.csv", "Std", "91500"}}));
    store->Master_File = master;
    frm_ChoseDir& w = open();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    w.cmdOK.click();
    w.cmdProc.click();
    settle();
    // The directory window closes before the missing-isotope window opens, and Step 2 is never
    // loaded.
    EXPECT_FALSE(open_still());
    EXPECT_TRUE(forms.is_loaded<frm_Missing_UPb>());
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());
}

// The U-Pb mode, started in or switched to by the kit's settings file: Step
// 1's Settings menu holds the batch start alone and opens the batch view;
// Process waits for a Default File, then opens the first standard.
TEST_F(ChoseDirWindow, StepOnesMenuStartsABatchInTheUPbMode) {
    const fs::path folder = batch_folder("Run5", {{"a.csv", upb_export()}, {"b.csv", upb_export()}});
    const std::string master = (folder / "0-Run5.msf").string();
    write_file_atomically(master, testing::new_master_file_text({{"b.csv", "", ""}, {"a.csv", "Std", "91500"}}));
    const std::string no_defaults =
        "No Default File (.DEF) has been read, and Step 2 needs its settings. Open one with \"Browse ...\" in the "
        "Default File row, or with the menu Defaults, \"Open default file\", please.";
    struct Case {
        const char* what;
        int start_method;
        const char* settings;  // read from the Settings menu after the start; nullptr: none
    };
    // Each case reaches mode 1 by a different road: started in it, or moved to it by reading the
    // kit's U-Pb settings file.
    const Case cases[] = {{"started in mode 1", 1, nullptr},
                          {"switched by the kit's settings file", 0, "Tarvik-UPb.set"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm1_Settings& step1 = start(c.start_method);
        if (c.settings) {
            // The path is queued before the menu click, because that item asks the scripted UI for
            // a file to read.
            ui.queue_path((kit() / c.settings).string());
            step1.mnuSettingsItem(0).click();
            settle();
        }
        ASSERT_EQ(store->Method, 1);
        ASSERT_TRUE(step1.mnuSettings.visible());
        // In mode 1 only item 3 of the Settings menu, the batch start, stays visible.
        for (int item = 0; item <= 2; ++item) EXPECT_FALSE(step1.mnuSettingsItem(item).visible());
        ASSERT_TRUE(step1.mnuSettingsItem(3).visible());
        step1.mnuSettingsItem(3).click();
        settle();
        // Item 3 opens the window in its batch layout, with OK and the batch label shown and the
        // start-kit Save and label hidden.
        ASSERT_TRUE(open_still());
        frm_ChoseDir& w = forms.get<frm_ChoseDir>();
        EXPECT_TRUE(w.visible());
        EXPECT_TRUE(w.cmdOK.visible());
        EXPECT_TRUE(w.lblRizsa(0).visible());
        EXPECT_FALSE(w.cmdSave.visible());
        EXPECT_FALSE(w.lblRizsa(1).visible());
        ASSERT_TRUE(w.Dir1.set_path(folder.string()));
        w.cmdOK.click();
        store->Master_File = master;  // as the file list saved it

        w.cmdProc.click();
        settle();
        // Even with a master file set, Process first needs a Default File and names the two ways
        // to open one.
        EXPECT_EQ(messages(), std::vector<std::string>{no_defaults});
        EXPECT_TRUE(open_still());
        EXPECT_FALSE(forms.is_loaded<frm2_UP>());

        // The menu the message names.
        ui = ScriptedUi();
        ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
        step1.mnuDefaultItem(0).click();
        w.cmdProc.click();
        settle();
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_FALSE(open_still());
        ASSERT_TRUE(forms.is_loaded<frm2_UP>());
        EXPECT_TRUE(forms.get<frm2_UP>().visible());
        EXPECT_EQ(store->Seq_Run, true);
        EXPECT_EQ(store->Seq_Index, 2);
        EXPECT_EQ(store->Data_File, "a.csv");
        // Step 2 is unloaded and the UI is reset, so the next case starts without this case's
        // window or queued paths.
        forms.get<frm2_UP>().unload();
        settle();
        ui = ScriptedUi();
    }
}

// A directory window opened in the trace-element mode takes the mode in
// force when Step 1's menu shows it again after a settings or defaults file
// changed the mode. While it is open, a change of mode changes nothing: a
// click on the window keeps its layout and the batch list it shows.
TEST_F(ChoseDirWindow, AShowingByTheMenuTakesTheModeInForceAndAClickKeepsTheBatchList) {
    frm1_Settings& step1 = start(0);
    const fs::path folder = batch_folder("Run6", {{"a.csv", "x"}});
    // Step 1 is shown before its menu is used, as a user would go back to it while the directory
    // window stays open.
    const auto read_from_menu = [&](MenuItem& item, const char* file) {
        step1.show();  // the user goes to Step 1's menu
        settle();
        ui.queue_path((kit() / file).string());
        item.click();
        settle();
    };
    struct Case {
        const char* what;
        std::function<void(frm_ChoseDir&)> reach;  // how the user changes the mode and comes back
        int method;
        // start_kit covers Save and its label; batch covers OK and its label; listed means the
        // grid and header are shown while the folder tree and Close are hidden.
        bool start_kit, batch, listed;
    };
    const Case cases[] = {
        {"opened in mode 0", [&](frm_ChoseDir&) {}, 0, true, false, false},
        {"the kit's U-Pb settings, then the menu item again",
         [&](frm_ChoseDir&) {
             read_from_menu(step1.mnuSettingsItem(0), "Tarvik-UPb.set");
             // Showing the window again through the menu lays it out for the new mode 1.
             step1.mnuSettingsItem(3).click();
             settle();
         },
         1, false, true, false},
        {"a batch listed, the kit's DROM defaults, then a click on the window",
         [&](frm_ChoseDir& w) {
             ASSERT_TRUE(w.Dir1.set_path(folder.string()));
             w.cmdOK.click();
             ASSERT_TRUE(w.FlexGrid2.visible());
             read_from_menu(step1.mnuDefaultItem(0), "Tarvik-default-DROM.def");
             // A plain showing of the window, here after the DROM defaults switched to mode 3,
             // keeps the listed batch and hides OK.
             w.show();
             settle();
         },
         3, false, false, true},
        {"the kit's U-Pb defaults, then the menu item again",
         [&](frm_ChoseDir&) {
             read_from_menu(step1.mnuDefaultItem(0), "Tarvik-default-UPb.def");
             step1.mnuSettingsItem(3).click();
             settle();
         },
         1, false, false, true},
    };
    // In mode 0, Settings item 3 opens the window too, here in its start-kit layout.
    step1.mnuSettingsItem(3).click();
    settle();
    frm_ChoseDir& w = forms.get<frm_ChoseDir>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach(w);
        ASSERT_EQ(store->Method, c.method);
        ASSERT_TRUE(open_still());
        EXPECT_EQ(w.cmdSave.visible(), c.start_kit);
        EXPECT_EQ(w.lblRizsa(1).visible(), c.start_kit);
        EXPECT_EQ(w.cmdOK.visible(), c.batch);
        EXPECT_EQ(w.lblRizsa(0).visible(), c.batch);
        EXPECT_EQ(w.Dir1.visible(), !c.listed);
        EXPECT_EQ(w.cmdClose.visible(), !c.listed);
        EXPECT_EQ(w.FlexGrid2.visible(), c.listed);
        EXPECT_EQ(w.pictHead.visible(), c.listed);
        if (c.listed) {
            EXPECT_EQ(w.FlexGrid2.text_matrix(1, 1), "a.csv");
        }
        // The picture's name carries the mode and whether a list is shown, so each case keeps its
        // own picture.
        look_at(w, std::string("frm_ChoseDir-shown-in-mode-") + std::to_string(c.method) + (c.listed ? "-listed" : ""));
    }
    EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(ChoseDirWindow, TheStartKitViewIsTidy) {
    start_up(0);
    frm_ChoseDir& w = open();
    ASSERT_TRUE(w.Dir1.set_path(kit().string()));
    look_at(w, "frm_ChoseDir-start-kit");
}

}  // namespace
}  // namespace tarvik
