/*
 * Shows the files of a batch folder, or a master file, in one of two layouts on a single window.
 * In the folder layout the drive, folder and file lists and the serial-number panel let the user
 * pick a folder and order its files. In the grid layout FlexGrid2 shows either the new ordered
 * list (List_Mode 0) or the loaded master table (modes 1 and 2). Form_Activate picks the layout by
 * List_Mode. Dir1_Change stores the folder's listing, cmdReOrd reorders it from the panel and
 * switches to the grid, and Back returns to the folder layout. In mode 0, double-clicks on the
 * grid delete rows, deselect a standard or open comboStd for the row kept in standard_row_. Save
 * writes the grid's cells as a master file. In mode 1, a double-click on a file name loads that
 * file.
 */
#include "sequence/frm_file_list.h"

#include <array>

#include "core/base/colours.h"
#include "core/files/master_file.h"
#include "core/sequence/folder_listing.h"
#include "core/sequence/master_titles.h"
#include "core/sequence/new_list.h"
#include "core/settings/reference_standards.h"
#include "core/settings/settings_save.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "sequence/batch_windows.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

// The designed client size of the folder layout; cmdBack_Click restores it.
constexpr double kClientWidth = 11400, kClientHeight = 8100;
// Update_Flex2 sizes the window 360 twips wider and 1450 twips taller than the grid, so 14360 by
// 9025.
constexpr double kGridWidth = 14000, kGridHeight = 7575;
constexpr int kGridRows = 1000, kGridCols = 80;
// Only the first eight columns get set widths; the other columns of the 80 keep the grid's default
// width.
constexpr std::array<double, 8> kColumnWidths = {2600, 400, 500, 900, 600, 800, 800, 800};
// Close and Back positions in the folder layout, used by the constructor and again by
// cmdBack_Click after the grid layout has moved them.
constexpr TwipRect kCloseInFolderLayout = {6960, 7320, 1575, 615};
constexpr TwipRect kBackInFolderLayout = {10320, 120, 735, 375};

// The 07/35 columns of the master table in palette 12, the 07/06 ones in 13.
constexpr std::array<int, 6> k0735Columns = {6, 9, 12, 15, 18, 21};
constexpr std::array<int, 6> k0706Columns = {7, 10, 13, 16, 19, 22};

// The new list's master file is written from the grid's cells.
class GridSource : public MasterListGrid {
public:
    // Keeps only a reference, so the grid must outlive the source; cells beyond the grid's current
    // rows or columns read as empty.
    explicit GridSource(const FlexGrid& grid) : grid_(grid) {}
    std::string cell_text(int row, int column) const override {
        return row < grid_.rows() && column < grid_.cols() ? grid_.text_matrix(row, column) : std::string();
    }

private:
    const FlexGrid& grid_;
};

}  // namespace

frm_FileList::frm_FileList(Program& program)
    : Form(program),
      Drive1(*this, {3960, 120, 3015, 315}),
      Dir1(*this, {3960, 600, 3015, 2790}),
      List1(*this, {7080, 420, 3015, 3510}),
      lblPath(*this, "", {120, 4260, 9975, 300}),
      Label3(*this, "The directory list needs to be refreshed by up-down and double clicks.", {3960, 3480, 3015, 735}),
      Label4(*this,
             "Step 1: Creation of the empty master file. Double click on the list of directories and re-order the "
             "sequence according to the serial No. of the files.",
             {120, 960, 3735, 1695}),
      cmdClose(*this, "Close", kCloseInFolderLayout),
      cmdBack(*this, "Back", kBackInFolderLayout),
      cmdSave(*this, "Save master file", {120, 6480, 1815, 375}),
      cmdAccept(*this,
                "This sequence of files corresponds to the sequence of measurements. Accept this file list as it is.",
                {6960, 3240, 3135, 735}),
      FlexGrid2(*this, {120, 960, 2775, 495}),
      comboStd(*this, {9180, 90, 1140, 315}, ComboStyle::DropdownList),
      Frame1(*this, "Parameters determining the position of serial number of analyses in the file names",
             {120, 4620, 11160, 2580}),
      Combo1(Frame1, {4800, 1080, 615, 315}),
      Combo2(Frame1, {3360, 480, 615, 315}),
      Label2(Frame1, "Number of characters indicating the serial number in the file name:", {240, 360, 3000, 690}),
      Label5(Frame1,
             "Only data files considered with extensions of TXT CSV or XL. If your data files have different "
             "extension, then specify here (without dot):",
             {240, 1110, 3735, 900}),
      txtSpecExt(Frame1, "type your special extension here", {240, 2070, 3735, 375}),
      cmdSaveParam(Frame1, "Save these parameters in the default file", {4440, 2070, 4500, 375}),
      cmdReOrd(*this, "Re-order file list according to these parameters", {1440, 7320, 5295, 615}) {
    set_caption("List of files");
    set_client_size(kClientWidth, kClientHeight);

    // Labels 0 and 1 belong to the folder layout, 2 captions the standard chooser, and 3 to 6 are
    // the grid instructions; labels 2 to 6 start hidden.
    lblRizsa.add(0, *this, "Files in alphabetic order:", TwipRect{7080, 120, 3015, 255}).set_font_bold(true);
    lblRizsa.add(1, *this, "Path of the processed directory:", TwipRect{120, 3720, 3780, 255}).set_font_bold(true);
    lblRizsa.add(2, *this, "Choose standard:", TwipRect{7320, 120, 1800, 300});
    lblRizsa.add(3, *this,
                 "   Step 2: Check files. This list should contain only data files. If other files listed, then remove "
                 "them from this directory.  ",
                 TwipRect{120, 60, 7080, 480});
    lblRizsa.add(4, *this, "  Delete a line: double click on file name  ", TwipRect{120, 600, 3705, 240});
    lblRizsa.add(5, *this, "  Deselect standard: double click on 'Type'  ", TwipRect{5640, 600, 3990, 240});
    lblRizsa.add(6, *this, "  Modify standard: double click on 'Standard'  ", TwipRect{9840, 600, 4125, 240});
    for (int k = 2; k <= 6; ++k) lblRizsa(k).set_visible(false);
    for (int k : {3, 4, 5, 6}) lblRizsa(k).set_back_colour(palette_colour(15));
    Label4.set_back_colour(palette_colour(15));
    Label3.set_fore_colour(palette_colour(12));
    List1.set_back_colour(palette_colour(8));

    Frame1.set_font_bold(true);
    optStringSearch.add(0, Frame1, "First characters of the file names", TwipRect{4440, 360, 6480, 300});
    optStringSearch.add(1, Frame1, "In the middle of the file names, starting at character number of",
                        TwipRect{4440, 720, 6480, 300});
    // The end-of-name option is the initial choice; fill_serial_panel later selects the option
    // that the stored setting gives.
    optStringSearch.add(2, Frame1, "At the end of the file names, before the extension", TwipRect{4440, 1500, 6480, 300})
        .set_value(true);
    cmdReOrd.set_font_bold(true);
    // Reordering stays disabled until Dir1_Change has taken a folder.
    cmdReOrd.set_enabled(false);

    cmdSave.set_visible(false);
    cmdAccept.set_visible(false);
    // cmdAccept is hidden as well as disabled; Dir1_Change enables it, but it still is not shown.
    cmdAccept.set_enabled(false);
    FlexGrid2.set_visible(false);
    comboStd.set_visible(false);

    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    cmdReOrd.on_click = [this] { cmdReOrd_Click(); };
    cmdSaveParam.on_click = [this] { cmdSaveParam_Click(); };
    cmdBack.on_click = [this] { cmdBack_Click(); };
    cmdClose.on_click = [this] { cmdClose_Click(); };
    cmdSave.on_click = [this] { cmdSave_Click(); };
    FlexGrid2.on_click = [this] { FlexGrid2_Click(); };
    FlexGrid2.on_dbl_click = [this] { FlexGrid2_DblClick(); };
    comboStd.on_click = [this] { comboStd_Click(); };
}

void frm_FileList::Form_Activate() {
    const DataStore& s = store();
    // The master-table modes go straight to the grid; only mode 0 needs the serial panel and the
    // list of standards.
    if (s.List_Mode == 1 || s.List_Mode == 2) {
        Update_Flex2();
        return;
    }
    fill_serial_panel();
    comboStd.clear();
    std::vector<std::string> names;
    // Standard names are read from index 1 up to standard_count, so index 0 of setStd_Name is
    // never offered.
    for (int k = 1; k <= standard_count(s); ++k) names.push_back(s.setStd_Name[static_cast<std::size_t>(k)].text());
    comboStd.add_items(names);
}

void frm_FileList::fill_serial_panel() {
    std::vector<std::string> starts, counts;
    // Combo1 offers start positions 1 to 25 and Combo2 counts 1 to 5. The preset indexes select
    // "7" and "3", but the set_text calls below then replace them with the stored setSerialNo3 and
    // setSerialNo2.
    for (int i = 1; i <= 25; ++i) starts.push_back(std::to_string(i));
    for (int i = 1; i <= 5; ++i) counts.push_back(std::to_string(i));
    Combo1.clear();
    Combo1.add_items(starts);
    Combo1.set_list_index(6);
    Combo2.clear();
    Combo2.add_items(counts);
    Combo2.set_list_index(2);
    const DataStore& s = store();
    optStringSearch(serial_option(s.setSerialNo1)).set_value(true);
    Combo1.set_text(s.setSerialNo3.text());
    Combo2.set_text(s.setSerialNo2.text());
}

SerialPanel frm_FileList::serial_panel() const {
    SerialPanel panel;
    // If more than one option reads as set, the highest index wins; if none does, option keeps the
    // value SerialPanel gives it.
    for (int k = 0; k <= 2; ++k)
        if (optStringSearch(k).value()) panel.option = k;
    panel.count_text = Combo2.text();
    panel.start_text = Combo1.text();
    panel.special_extension = txtSpecExt.text();
    return panel;
}

void frm_FileList::Drive1_Change() { Dir1.set_path(Drive1.drive()); }

void frm_FileList::Dir1_Change() {
    DataStore& s = store();
    // Both buttons are enabled as soon as a folder is chosen, even one that the listing below
    // refuses.
    cmdAccept.set_enabled(true);
    cmdReOrd.set_enabled(true);
    const std::string folder = Dir1.path();
    lblPath.set_caption(folder);
    List1.clear();
    // A folder refused, or one without ordinary files, keeps the former listing.
    const auto names = list_ordinary_files(ui(), folder);
    if (!names || names->empty()) return;
    // The store takes the folder and its names before they are shown, and the master-file warning
    // is checked against what it took.
    take_folder_listing(s, folder, *names);
    for (const std::string& name : *names) List1.add_item(name);
    if (listing_holds_master_file(s)) show_warning(ui(), kMasterFileInFolder);
}

// The controls of the folder layout; the grid layout covers them.
void frm_FileList::show_folder_layout(bool shown) {
    for (Control* control : std::initializer_list<Control*>{&Drive1, &Dir1, &List1, &lblRizsa(0), &lblRizsa(1), &lblPath,
                                                            &Label3, &Label4, &Frame1, &cmdReOrd})
        control->set_visible(shown);
}

void frm_FileList::Update_Flex2() {
    // The grid layout is built on top of the same window by hiding the folder controls and
    // enlarging the window.
    show_folder_layout(false);
    for (int k : {3, 4, 5, 6}) lblRizsa(k).set_visible(true);
    FlexGrid2.set_visible(true);
    FlexGrid2.set_width(kGridWidth);
    FlexGrid2.set_height(kGridHeight);
    set_width(kGridWidth + 360);
    set_height(kGridHeight + 1450);
    cmdSave.set_visible(true);
    // The buttons are placed relative to the new width. With a width of 14360, Close goes to
    // 13360, Save to 11360 and Back to 10440.
    cmdClose.set_geometry({width() - 1000, 60, 735, 375});
    cmdSave.set_top(60);
    cmdSave.set_left(width() - 3000);
    cmdBack.set_top(60);
    cmdBack.set_left(width() - 3920);

    FlexGrid2.clear();
    FlexGrid2.set_rows(kGridRows);
    FlexGrid2.set_cols(kGridCols);
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c) FlexGrid2.set_col_width(static_cast<int>(c), kColumnWidths[c]);
    if (store().List_Mode == 1 || store().List_Mode == 2)
        fill_master_table();
    else
        fill_new_list();
}

void frm_FileList::fill_new_list() {
    const DataStore& s = store();
    // Titles are written only for the titled fields. Column 0 gets each file's name, and all other
    // cells come from the callback.
    for (int c = kFirstTitledField; c <= kLastTitledField; ++c) FlexGrid2.set_text_matrix(0, c, new_list_cell(s, 0, c));
    for (int r = 1; r <= s.Num_Files; ++r) FlexGrid2.set_text_matrix(r, 0, new_list_cell(s, r, 0));
    // The callback reads the store each time it is called, so after an edit data_texts_changed is
    // enough to refresh the grid.
    FlexGrid2.set_data_texts([&s](int r, int c) { return new_list_cell(s, r, c); });
}

void frm_FileList::fill_master_table() {
    DataStore& s = store();
    // The master-table view has no Save or Back, and no row-editing hints, which leaves Close as
    // its only exit.
    cmdSave.set_visible(false);
    cmdBack.set_visible(false);
    for (int k : {4, 5, 6}) lblRizsa(k).set_visible(false);
    const bool opens = s.List_Mode == 1;
    FlexGrid2.set_tool_tip_text(opens ? "Open file by double click on file name" : "");
    lblRizsa(3).set_caption(opens ? " Open selected file by double click on file name " : " Content of the master file ");

    // A file that cannot be read has shown its message: the titles alone.
    const bool loaded = Load_Master_File(s, ui(), s.Master_File);
    // The navigator refreshes only when the master file loaded.
    if (loaded) program().navigator.show_master_table();
    // With nothing loaded, rows is 0: the grid then shows only master_title's titles and every
    // data cell reads as empty.
    const int rows = loaded ? s.Num_Files : 0;
    for (int c = 0; c < kMasterFields; ++c)
        FlexGrid2.set_text_matrix(0, c, loaded ? s.master(0, c).text() : std::string(master_title(c)));
    for (int r = 1; r <= rows; ++r) FlexGrid2.set_text_matrix(r, 0, s.master(r, 0).text());
    FlexGrid2.set_data_texts([&s, rows](int r, int c) {
        return r <= rows && c < kMasterFields ? s.master(r, c).text() : std::string();
    });
    // The colouring covers the title row and each loaded row, so the title row is coloured too.
    for (int r = 0; r <= rows; ++r) {
        for (int c : k0735Columns) FlexGrid2.set_fore_colour_at(r, c, palette_colour(12));
        for (int c : k0706Columns) FlexGrid2.set_fore_colour_at(r, c, palette_colour(13));
    }
}

void frm_FileList::cmdReOrd_Click() {
    // The grid is rebuilt only when Re_Order accepted the panel's values.
    if (Re_Order(store(), ui(), serial_panel())) Update_Flex2();
}

void frm_FileList::cmdSaveParam_Click() {
    // Defaults are saved only after Take_Serial_Parameters has accepted the panel.
    if (Take_Serial_Parameters(store(), ui(), serial_panel())) save_defaults_as(store(), ui());
}

void frm_FileList::cmdBack_Click() {
    FlexGrid2.clear();
    FlexGrid2.set_visible(false);
    show_folder_layout(true);
    for (int k = 2; k <= 6; ++k) lblRizsa(k).set_visible(false);
    comboStd.set_visible(false);
    // The designed layout, its buttons where they stood.
    set_client_size(kClientWidth, kClientHeight);
    cmdClose.set_geometry(kCloseInFolderLayout);
    cmdBack.set_geometry(kBackInFolderLayout);
    cmdSave.set_visible(false);
}

void frm_FileList::cmdSave_Click() {
    DataStore& s = store();
    // Standards must pass Count_Listed_Standards before any file dialog appears; an empty path
    // means the dialog was cancelled.
    if (!Count_Listed_Standards(s, ui())) return;
    const std::string path = ui().save_file_dialog({"", "Master Files (*.msf)|*.msf|All Files (*.*)|*.*|", 1,
                                                    s.Seq_Listed_Dir, proposed_master_file(s.Seq_Listed_Dir)});
    if (path.empty()) return;
    // The file is written from the grid's cells as they stand, not from the store.
    Save_New_List(s, ui(), path, GridSource(FlexGrid2));
}

void frm_FileList::FlexGrid2_Click() {
    // A single click abandons a pending standard choice by hiding the chooser; standard_row_ keeps
    // its old row.
    comboStd.set_visible(false);
    lblRizsa(2).set_visible(false);
}

void frm_FileList::FlexGrid2_DblClick() {
    const DataStore& s = store();
    const int r = FlexGrid2.row();
    const int c = FlexGrid2.col();
    // Rows past the last file are ignored.
    if (r > s.Num_Files) return;
    // In mode 0, column 1 deletes the row, column 2 deselects its standard and column 3 opens the
    // chooser for that row. In mode 1, only column 1 opens the file; mode 2 does nothing.
    if (s.List_Mode == 0) {
        if (c == 1) {
            delete_row(r);
        } else if (c == 2) {
            if (Deselect_Listed_Standard(store(), r)) FlexGrid2.data_texts_changed();
        } else if (c == 3) {
            standard_row_ = r;
            comboStd.set_visible(true);
            lblRizsa(2).set_visible(true);
        }
    } else if (s.List_Mode == 1 && c == 1) {
        open_row(r);
    }
}

void frm_FileList::delete_row(int row) {
    const std::string question =
        "Do you want to delete file:\r\rNo. " + FlexGrid2.text_matrix(row, 1) + "\r\r from the list?";
    // Any answer other than Yes leaves the list unchanged.
    if (ui().message_box({question, MsgButtons::YesNo, MsgIcon::Question, "", 2}) != MsgAnswer::Yes) return;
    Delete_Listed_Row(store(), row);
    // A deletion shifts the rows after it, so the whole grid is rebuilt rather than patched.
    Update_Flex2();
}

void frm_FileList::open_row(int row) {
    DataStore& s = store();
    // The row and its file name go into the store before the load is called.
    s.Seq_Index = row;
    s.Dlg_File = FlexGrid2.text_matrix(row, 0);
    Navigator& windows = program().navigator;
    go_on_with_batch_file(program(), *this, Load_Sequence_File(s, ui(), windows));
}

void frm_FileList::comboStd_Click() {
    comboStd.set_visible(false);
    // The chosen name is applied to the row remembered by the double-click, then the grid re-reads
    // its texts.
    Choose_Listed_Standard(store(), standard_row_, comboStd.text());
    FlexGrid2.data_texts_changed();
    lblRizsa(2).set_visible(false);
}

}  // namespace tarvik
