// The file list: a batch folder listed, ordered and marked, its rows
// deleted and its standards changed, saved as a new master file; the
// parameters of the ordering saved; a master file shown to open or to view.

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/colours.h"
#include "core/files/load_messages.h"
#include "core/files/master_file.h"
#include "core/sequence/batch_open.h"
#include "core/sequence/new_list.h"
#include "core/sequence/serial_order.h"
#include "core/support/batch_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "sequence/file_list_presses.h"
#include "sequence/frm_file_list.h"
#include "sequence/sequence_fixture.h"
#include "setup/frm_missing_upb.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::ListedRow;

// Adds the folder of five exports to the U-Pb sequence fixture, and shortcuts that open the list
// in its new-list layout and press its grid.
class FileListWindow : public testing::SequenceWindowTest {
protected:
    // Five exports, two of them standards by name; a note, a sub-folder and a hidden file.
    fs::path five_exports() {
        // Seven files are written, but only five become grid rows. The two names starting with
        // STD_ are the ones the ordered grid marks as the standards 91500 and Plesovice.
        const fs::path folder = batch_folder("Run7", {{"STD_91500_0001.csv", "x"},
                                                      {"zr_a_0002.csv", "x"},
                                                      {"zr_b_0003.csv", "x"},
                                                      {"STD_PLE_0004.csv", "x"},
                                                      {"zr_c_0005.csv", "x"},
                                                      {"notes.doc", "x"},
                                                      {".hidden.csv", "x"}});
        // The sub-folder sits inside the listed folder. It is not among the six names List1 is
        // expected to hold, nor among the grid's rows.
        fs::create_directories(folder / "sub");
        return folder;
    }

    frm_FileList& open_new_list() {
        // List_Mode 0 is set before show so that the window opens in the folder layout for a new
        // list. MasterFileShown opens modes 1 and 2 the same way.
        store->List_Mode = 0;
        frm_FileList& w = forms.get<frm_FileList>();
        w.show();
        settle();
        return w;
    }

    static void double_click(frm_FileList& w, int row, int col) { testing::double_click_cell(w, row, col); }

    // Checks rows 1 to count. Column 1 must hold the row's number counted from 1, so after a
    // deletion the numbers are expected to close up. For example, after row 2 of five goes,
    // grid_rows(w, 4) expects 1 to 4. Returns columns 0, 2 and 3 (file, type and standard) for
    // comparison.
    static std::vector<ListedRow> grid_rows(const frm_FileList& w, int count) {
        std::vector<ListedRow> rows;
        for (int r = 1; r <= count; ++r) {
            EXPECT_EQ(w.FlexGrid2.text_matrix(r, 1), std::to_string(r));
            rows.push_back({w.FlexGrid2.text_matrix(r, 0), w.FlexGrid2.text_matrix(r, 2), w.FlexGrid2.text_matrix(r, 3)});
        }
        return rows;
    }

    static void choose_standard(frm_FileList& w, int row, const std::string& name) {
        testing::choose_listed_standard(w, row, name);
    }
};

TEST_F(FileListWindow, ANewListIsOrderedMarkedEditedAndSaved) {
    start_upb();
    const fs::path folder = five_exports();
    frm_FileList& w = open_new_list();
    // The defaults start_upb read give 3 characters and the third option of optStringSearch before
    // any folder is chosen. comboStd already lists the kit's four standards.
    EXPECT_EQ(w.Combo2.text(), "3");
    EXPECT_TRUE(w.optStringSearch(2).value());
    EXPECT_EQ(w.comboStd.list_count(), 4);
    // cmdReOrd stays disabled until Dir1 has a folder, and setting the path enables it.
    EXPECT_FALSE(w.cmdReOrd.enabled());
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    EXPECT_TRUE(w.cmdReOrd.enabled());
    EXPECT_EQ(w.lblPath.caption(), folder.string());
    ASSERT_EQ(w.List1.list_count(), 6);
    EXPECT_EQ(w.List1.list(0), "notes.doc");

    // With 4 characters, names like zr_a_0002.csv yield 0001 to 0005. The grid is then in that
    // order rather than the list box's, so STD_PLE_0004.csv comes fourth.
    w.Combo2.set_text("4");
    w.cmdReOrd.click();
    EXPECT_TRUE(w.FlexGrid2.visible());
    EXPECT_FALSE(w.Dir1.visible());
    EXPECT_TRUE(w.cmdSave.visible());
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 1), "No.");
    // Column 63 is checked to show that the head row is filled out to the last head.
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 63), "BLe Hgused");
    EXPECT_EQ(grid_rows(w, 5), (std::vector<ListedRow>{{"STD_91500_0001.csv", "Std", "91500"},
                                                       {"zr_a_0002.csv", "", ""},
                                                       {"zr_b_0003.csv", "", ""},
                                                       {"STD_PLE_0004.csv", "Std", "Plesovice"},
                                                       {"zr_c_0005.csv", "", ""}}));
    // Row 6 is expected empty: of the six listed names, only five become rows.
    EXPECT_EQ(w.FlexGrid2.text_matrix(6, 0), "");

    // A deselected standard stays deselected when another row goes.
    double_click(w, 4, 2);
    double_click(w, 3, 2);  // an empty Type cell stays empty
    // Column 1 deletes a row after a question. The queued No keeps every file, so Num_Files stays
    // 5.
    ui.queue_answer(MsgAnswer::No);
    double_click(w, 2, 1);
    EXPECT_EQ(store->Num_Files, 5);
    // With Yes, row 2 goes and the question's default button is 2. The rows below move up, and row
    // 4's mark, cleared before the deletion and now on row 3, stays cleared.
    ui.queue_answer(MsgAnswer::Yes);
    double_click(w, 2, 1);
    EXPECT_EQ(ui.messages().back().request.text, "Do you want to delete file:\r\rNo. 2\r\r from the list?");
    EXPECT_EQ(ui.messages().back().request.default_button, 2);
    EXPECT_EQ(grid_rows(w, 4), (std::vector<ListedRow>{{"STD_91500_0001.csv", "Std", "91500"},
                                                       {"zr_b_0003.csv", "", ""},
                                                       {"STD_PLE_0004.csv", "", ""},
                                                       {"zr_c_0005.csv", "", ""}}));

    // One standard is too few: nothing is asked, nothing written.
    ui = ScriptedUi();
    // Only 91500 is still marked, so Save gives kTooFewStandards and opens no dialog. ui was reset
    // just before, so messages() holds only this one.
    w.cmdSave.click();
    EXPECT_EQ(messages(), std::vector<std::string>{kTooFewStandards});
    EXPECT_TRUE(ui.dialogs().empty());

    // Row 2 had no type. Choosing GJ-1 from the list opened by column 3 also shows Std in its Type
    // cell.
    choose_standard(w, 2, "GJ-1");
    const std::vector<ListedRow> rows = {{"STD_91500_0001.csv", "Std", "91500"},
                                         {"zr_b_0003.csv", "Std", "GJ-1"},
                                         {"STD_PLE_0004.csv", "", ""},
                                         {"zr_c_0005.csv", "", ""}};
    EXPECT_EQ(grid_rows(w, 4), rows);

    // A cancelled dialog writes nothing and names no master file.
    const std::string proposed = (folder / "0-Run7.msf").string();
    // Master_File is set first so that the check after the cancel shows it was left as it was.
    store->Master_File = "former.msf";
    ui.queue_path("");
    w.cmdSave.click();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].file_name, proposed);
    EXPECT_EQ(ui.dialogs()[0].start_folder, folder.string());
    EXPECT_EQ(ui.dialogs()[0].filter, "Master Files (*.msf)|*.msf|All Files (*.*)|*.*|");
    EXPECT_FALSE(fs::exists(proposed));
    EXPECT_EQ(store->Master_File, "former.msf");

    // Saving to the proposed path writes the text new_master_file_text builds from the four rows,
    // and Master_File then names the new file.
    ui.queue_path(proposed);
    w.cmdSave.click();
    EXPECT_EQ(read_file(proposed), testing::new_master_file_text(rows));
    EXPECT_TRUE(read_file(proposed)->starts_with("\"0004/0000/0002/0000\",\"No.\""));
    EXPECT_EQ(store->Master_File, proposed);

    // An existing master file is never replaced by a new list.
    ui = ScriptedUi();
    // The same path again is refused with kMasterOverwriteRefused, and the file's text is left
    // unchanged.
    ui.queue_path(proposed);
    w.cmdSave.click();
    EXPECT_EQ(messages(), std::vector<std::string>{kMasterOverwriteRefused});
    EXPECT_EQ(read_file(proposed), testing::new_master_file_text(rows));
}

TEST_F(FileListWindow, TheFolderLayoutReturnsWithBackAndAMasterFileThereIsNamed) {
    start_upb();
    // The folder already holds a master file, so choosing it gives one kMasterFileInFolder
    // message, yet ordering still works.
    const fs::path folder = batch_folder("Run8", {{"a_0001.csv", "x"}, {"0-Run8.msf", "x"}});
    frm_FileList& w = open_new_list();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    EXPECT_EQ(messages(), std::vector<std::string>{kMasterFileInFolder});
    w.cmdReOrd.click();
    EXPECT_TRUE(w.FlexGrid2.visible());
    // Back returns to the folder layout: grid hidden, Dir1 and Frame1 shown, Save hidden,
    // List_Mode still 0.
    w.cmdBack.click();
    EXPECT_FALSE(w.FlexGrid2.visible());
    EXPECT_TRUE(w.Dir1.visible());
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_FALSE(w.cmdSave.visible());
    EXPECT_EQ(store->List_Mode, 0);

    // An empty folder empties the list box but keeps the listing.
    const fs::path empty = batch_folder("empty", {});
    // Listing the empty folder clears List1, while Num_Dir_Files and Seq_Listed_Dir still describe
    // Run8 with its two files.
    ASSERT_TRUE(w.Dir1.set_path(empty.string()));
    EXPECT_EQ(w.List1.list_count(), 0);
    EXPECT_EQ(store->Num_Dir_Files, 2);
    EXPECT_EQ(store->Seq_Listed_Dir, folder.string());
}

// The kit's parameters (3 characters before the extension) find no serial
// number in names ending in "_1": one message, and the folder stays shown.
TEST_F(FileListWindow, ARuleWithoutSerialNumbersIsToldAndTheFolderStays) {
    start_upb();
    const fs::path folder = batch_folder("Run6", {{"zircon_1.csv", "x"}, {"zircon_2.csv", "x"}});
    frm_FileList& w = open_new_list();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    // Pins the kit's three characters, which the refusal message is then expected to name.
    ASSERT_EQ(w.Combo2.text(), "3");
    w.cmdReOrd.click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].find("the 3 characters before the extension") != std::string::npos) << messages()[0];
    EXPECT_FALSE(w.FlexGrid2.visible());
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_TRUE(w.cmdReOrd.visible());

    // One character is the place: the grid shows both files.
    w.Combo2.set_text("1");
    // ui is not reset between the two clicks, so a count still at 1 shows the second ordering
    // added no message. With one character, zircon_1 and zircon_2 give 1 and 2, which puts
    // zircon_2.csv in row 2.
    w.cmdReOrd.click();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(w.FlexGrid2.visible());
    EXPECT_EQ(w.FlexGrid2.text_matrix(2, 0), "zircon_2.csv");
}

TEST_F(FileListWindow, ParametersAreSavedOnlyWhenUsableAndWritten) {
    start_upb();
    frm_FileList& w = open_new_list();
    const std::string path = (folder_ / "data" / "serial.def").string();
    // option is the optStringSearch index chosen, n goes to Combo2 and p to Combo1. refusal is the
    // message that both Save Parameters and the ordering must give.
    struct Case {
        int option;
        const char *n, *p, *refusal;
    };
    // A count of 0 or a non-number is refused with kSerialCountRefused. A Combo1 value of 0 with a
    // usable count is refused with kSerialStartRefused.
    for (const Case& c : std::vector<Case>{{0, "0", "7", kSerialCountRefused},
                                           {2, "x", "7", kSerialCountRefused},
                                           {1, "3", "0", kSerialStartRefused}}) {
        SCOPED_TRACE(c.n + std::string("/") + c.p);
        ui = ScriptedUi();
        w.optStringSearch(c.option).set_value(true);
        w.Combo2.set_text(c.n);
        w.Combo1.set_text(c.p);
        w.cmdSaveParam.click();
        // No folder is listed here, so cmdReOrd is enabled by hand to show that the ordering
        // checks the same values and refuses the same way.
        w.cmdReOrd.set_enabled(true);
        w.cmdReOrd.click();
        EXPECT_EQ(messages(), (std::vector<std::string>{c.refusal, c.refusal}));
        EXPECT_TRUE(ui.dialogs().empty());
        // setSerialNo2 keeps the kit's 3 after every refusal, so no refused value is stored.
        EXPECT_EQ(store->setSerialNo2, Value(3.0));
    }

    // A cancelled dialog writes nothing and keeps the defaults file's name.
    w.optStringSearch(1).set_value(true);
    w.Combo2.set_text("2");
    w.Combo1.set_text("5");
    ui = ScriptedUi();
    ui.queue_path("");
    w.cmdSaveParam.click();
    EXPECT_FALSE(fs::exists(path));
    // Settings_File keeps the kit's name, and the dialog offers Settings_File_Path, the file
    // start_upb read.
    EXPECT_EQ(store->Settings_File, "Tarvik-default-UPb.def");
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].file_name, store->Settings_File_Path);
    EXPECT_EQ(ui.dialogs()[0].filter, "Default Files (*.def)|*.def|All Files (*.*)|*.*|");

    ui.queue_path(path);
    w.cmdSaveParam.click();
    // Once written, Settings_File names serial.def. A fresh DataStore reading that file gets 1, 2
    // and 5 for setSerialNo1 to setSerialNo3, from option 1, Combo2 "2" and Combo1 "5".
    EXPECT_EQ(store->Settings_File, "serial.def");
    auto read = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*read, ui, path));
    EXPECT_EQ(read->setSerialNo1, Value(1.0));
    EXPECT_EQ(read->setSerialNo2, Value(2.0));
    EXPECT_EQ(read->setSerialNo3, Value(5.0));
}

// Adds a master file written and opened before the list is shown, and opening the list in any
// List_Mode.
class MasterFileShown : public FileListWindow {
protected:
    // A master file of three rows in a batch folder whose second file is a
    // U-Pb export and whose first cannot be read.
    void write_batch() {
        // Only b.csv and c.csv are written. missing.csv is named in the master file but never
        // created, so row 1 cannot be loaded.
        const fs::path folder = batch_folder("Run9", {{"b.csv", upb_export()}, {"c.csv", upb_export()}});
        master = (folder / "0-Run9.msf").string();
        write_file_atomically(master, testing::new_master_file_text({{"missing.csv", "Std", "91500"},
                                                                     {"b.csv", "", ""},
                                                                     {"c.csv", "Std", "91500"}}));
        // The master file must open before the window is shown, because modes 1 and 2 show its
        // rows.
        ASSERT_TRUE(Open_Master_File(*store, ui, master));
    }

    frm_FileList& open_in_mode(int mode) {
        store->List_Mode = mode;
        frm_FileList& w = forms.get<frm_FileList>();
        w.show();
        settle();
        return w;
    }

    std::string master;
};

TEST_F(MasterFileShown, ListModeOneShowsTheColoursAndOpensAFileByDoubleClick) {
    start_upb();
    write_batch();
    frm_FileList& w = open_in_mode(1);
    EXPECT_EQ(w.FlexGrid2.tool_tip_text(), "Open file by double click on file name");
    EXPECT_EQ(w.lblRizsa(3).caption(), " Open selected file by double click on file name ");
    EXPECT_FALSE(w.cmdSave.visible());
    EXPECT_FALSE(w.cmdBack.visible());
    EXPECT_FALSE(w.lblRizsa(4).visible());
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 0), "");
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 5), "CF 06/38");
    EXPECT_EQ(w.FlexGrid2.text_matrix(2, 0), "b.csv");
    EXPECT_EQ(w.FlexGrid2.text_matrix(3, 3), "91500");
    // For the head row and the three file rows, column 12 is in palette colour 12 and column 22 in
    // 13, while column 11 is not in colour 12.
    for (int r = 0; r <= 3; ++r) {
        EXPECT_EQ(w.FlexGrid2.fore_colour_at(r, 12), palette_colour(12));
        EXPECT_EQ(w.FlexGrid2.fore_colour_at(r, 22), palette_colour(13));
        EXPECT_NE(w.FlexGrid2.fore_colour_at(r, 11), palette_colour(12));
    }

    // A file that cannot be loaded stops after its message; the list stays.
    double_click(w, 1, 1);
    settle();
    // One message for missing.csv: the list stays loaded and frm2_UP is not.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(forms.is_loaded<frm_FileList>());
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());

    double_click(w, 4, 1);  // below the last file
    double_click(w, 2, 1);
    settle();
    // Row 2's double click makes b.csv the data file at Seq_Index 2, unloads the list and shows
    // frm2_UP.
    EXPECT_EQ(store->Seq_Index, 2);
    EXPECT_EQ(store->Data_File, "b.csv");
    EXPECT_FALSE(forms.is_loaded<frm_FileList>());
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    EXPECT_TRUE(forms.get<frm2_UP>().visible());
}

TEST_F(MasterFileShown, ListModeTwoOnlyShowsAndAnUnreadableFileShowsTheTitles) {
    start_upb();
    write_batch();
    frm_FileList& w = open_in_mode(2);
    EXPECT_EQ(w.FlexGrid2.tool_tip_text(), "");
    EXPECT_EQ(w.lblRizsa(3).caption(), " Content of the master file ");
    EXPECT_FALSE(w.cmdSave.visible());
    EXPECT_FALSE(w.cmdBack.visible());
    // In mode 2 a double click on a file name opens nothing and gives no message.
    double_click(w, 2, 1);
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(forms.is_loaded<frm_FileList>());
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());

    // Update_Flex2 with a master file that does not exist gives one message. It still fills the
    // head row, while the file rows stay empty.
    store->Master_File = (folder_ / "gone.msf").string();
    w.Update_Flex2();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 1), "No.");
    EXPECT_EQ(w.FlexGrid2.text_matrix(0, 63), "BLe Hgused");
    EXPECT_EQ(w.FlexGrid2.text_matrix(1, 0), "");
    EXPECT_EQ(w.FlexGrid2.text_matrix(2, 1), "");
}

TEST_F(FileListWindow, BothLayoutsAreTidy) {
    start_upb();
    const fs::path folder = five_exports();
    frm_FileList& w = open_new_list();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    // look_at is called once for the folder layout, and once for the grid with row 2's standard
    // list opened by the double click on column 3.
    look_at(w, "frm_FileList-folders");
    w.Combo2.set_text("4");
    w.cmdReOrd.click();
    double_click(w, 2, 3);
    look_at(w, "frm_FileList-new-list");
}

// The three 2015 zircon exports, ordered by a one-character serial number
// that all share, give the batch file the stepping works through.
TEST_F(FileListWindow, TheRealBatchIsSavedAsTheStepsExpectIt) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    // The test is skipped outside CI when the first of the real exports is not in
    // TARVIK_REALDATA_DIR.
    if (!fs::exists(exports / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " + exports.string());
    start_upb();
    const fs::path folder = folder_ / "zircon";
    fs::create_directories(folder);
    // The exports are copied into the test's own folder, so the master file is written beside the
    // copies.
    for (const char* name : testing::kRealBatchExports) fs::copy_file(exports / name, folder / name);
    frm_FileList& w = open_new_list();
    ASSERT_TRUE(w.Dir1.set_path(folder.string()));
    w.Combo2.set_text("1");
    w.cmdReOrd.click();
    // Row 2 is GJ-1 straight after ordering. Rows 1 and 3 are given 91500 and Plesovice, and the
    // saved file must equal the text built from real_batch_rows().
    EXPECT_EQ(w.FlexGrid2.text_matrix(2, 3), "GJ-1");
    choose_standard(w, 1, "91500");
    choose_standard(w, 3, "Plesovice");
    const std::string path = (folder / "0-zircon.msf").string();
    ui.queue_path(path);
    w.cmdSave.click();
    EXPECT_EQ(read_file(path), testing::new_master_file_text(testing::real_batch_rows()));
}

}  // namespace
}  // namespace tarvik
