/*
 * Lets the user pick a folder through the drive box, the directory tree and the file list, either
 * to save as the start-kit directory or to process as a batch. The store's Method decides which of
 * those controls lay_out_for_mode shows, and laid_out_for_ records the Method that layout was
 * built for. Each change of folder lists its ordinary files and stores the path and listing. OK
 * turns the same window into a batch view with a header strip and a grid of the listed files.
 * Process then starts the batch and lets go_on_with_batch_file decide what opens next.
 */
#include "sequence/frm_chose_dir.h"

#include <array>
#include <filesystem>

#include "core/base/colours.h"
#include "core/sequence/batch_open.h"
#include "core/sequence/folder_listing.h"
#include "core/startup/start_up.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "sequence/batch_windows.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

// Size of the folder view; lay_out_for_mode restores it when it leaves the batch view.
constexpr double kClientWidth = 9600, kClientHeight = 6600;
// Height the window takes for the batch view; the grid's height is derived from it.
constexpr double kBatchViewHeight = 8500;
// "OK" and its heading where the save button stands, or below "Close" when
// the window offers both.
constexpr TwipRect kOKAlone{6390, 1920, 3090, 735}, kOKBelowClose{6390, 3930, 3090, 735};
constexpr TwipRect kBatchLabelAlone{120, 120, 9360, 300}, kBatchLabelBelowClose{6390, 3390, 3090, 495};
// The grid has a fixed 1000 rows, so at most 999 files are listed below the heading row. Only the
// first five of the eight columns get widths from kColumnWidths.
constexpr int kGridRows = 1000, kGridCols = 8;
// Widths for the number, file name, Status, Done and Pb206/U238 columns, in that order.
constexpr std::array<double, 5> kColumnWidths = {400, 2600, 600, 500, 1200};

}  // namespace

frm_ChoseDir::frm_ChoseDir(Program& program)
    : Form(program),
      Drive1(*this, {120, 1920, 3015, 315}),
      Dir1(*this, {120, 2340, 3015, 3000}),
      List1(*this, {3255, 1920, 3015, 3420}),
      lblSelected(*this, "Selected directory:", {120, 5460, 2100, 255}),
      lblPath(*this, "", {120, 5760, 9360, 495}),
      cmdSave(*this, "Save this path and this starting directory", {6390, 1920, 3090, 735}),
      cmdClose(*this, "Close", {6390, 2775, 3090, 495}),
      cmdOK(*this, "OK", kOKAlone),
      FlexGrid2(*this, {120, 1500, 9180, 6500}),
      pictHead(*this, {120, 120, 9180, 1260}),
      lblStep2(pictHead, "Step 2:  Processing standard files", {120, 120, 5400, 300}),
      lblNote(pictHead, "Saving the used setting file into a non-editeable \"Setting-fix file\"",
              {120, 540, 5400, 495}),
      cmdProc(pictHead, "Process", {5760, 120, 1560, 495}),
      cmdClose2(pictHead, "Close", {7440, 120, 1560, 495}) {
    set_caption("Save the path and the name of your preferred directory for storing the starting data files");
    set_client_size(kClientWidth, kClientHeight);
    // Index 0 holds the bold batch heading. Index 1 holds the start-kit instructions, whose text
    // lay_out_for_mode writes.
    lblRizsa.add(0, *this, "Select a directory for sequential data processing", kBatchLabelAlone).set_font_bold(true);
    lblRizsa.add(1, *this, "", TwipRect{120, 120, 9360, 1680});
    lblStep2.set_font_bold(true);
    // The batch grid and its header stay hidden until OK builds the batch view.
    FlexGrid2.set_visible(false);
    pictHead.set_visible(false);

    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    cmdSave.on_click = [this] { cmdSave_Click(); };
    cmdClose.on_click = [this] { cmdClose_Click(); };
    cmdOK.on_click = [this] { cmdOK_Click(); };
    cmdProc.on_click = [this] { cmdProc_Click(); };
    cmdClose2.on_click = [this] { cmdClose2_Click(); };
}

void frm_ChoseDir::Form_Load() { lay_out_for_mode(); }

// A click on the open window, or the activation coming back to it, keeps
// its layout and a batch list shown.
void frm_ChoseDir::show_in_mode() {
    // The layout, and any batch list on screen, is rebuilt only if Method has changed since the
    // last layout.
    if (laid_out_for_ != store().Method) lay_out_for_mode();
    show();
}

std::array<Control*, 6> frm_ChoseDir::folder_controls() {
    return {&Drive1, &Dir1, &List1, &lblSelected, &lblPath, &cmdClose};
}

// The start-kit controls with Method 0, the batch controls with Method 1,
// both with any other mode.
void frm_ChoseDir::lay_out_for_mode() {
    const int method = store().Method;
    laid_out_for_ = method;
    // Leaving the batch view restores the folder view's client size before the folder controls
    // come back.
    if (FlexGrid2.visible()) {
        FlexGrid2.set_visible(false);
        pictHead.set_visible(false);
        set_client_size(kClientWidth, kClientHeight);
    }
    for (Control* control : folder_controls()) control->set_visible(true);

    // Method 0 shows only the start-kit controls and Method 1 only the batch controls. Any other
    // value shows both, which moves OK and its heading below Close.
    const bool start_kit = method != 1, batch = method != 0, both = start_kit && batch;
    cmdSave.set_visible(start_kit);
    lblRizsa(1).set_visible(start_kit);
    cmdOK.set_visible(batch);
    lblRizsa(0).set_visible(batch);
    cmdOK.set_geometry(both ? kOKBelowClose : kOKAlone);
    lblRizsa(0).set_geometry(both ? kBatchLabelBelowClose : kBatchLabelAlone);

    // A fallback kit name fills the instructions when installed_start_kit returns an empty string.
    std::string kit = installed_start_kit(store().Prog_Dir, ui());
    if (kit.empty()) kit = "Tarvik-StartKit";
    lblRizsa(1).set_caption("Select a directory where you store the files necessary for the start of TARVIK (" +
                            store().Settings_File +
                            ") and (dwell-usual-01.dwe).\n\nRecommended procedure after installation: (1) create your "
                            "preferred directory, (2) copy the content of the entire '" +
                            kit + "' directory to the preferred directory, (3) save the path.");
}

void frm_ChoseDir::Drive1_Change() { Dir1.set_path(Drive1.drive()); }

void frm_ChoseDir::Dir1_Change() {
    DataStore& s = store();
    const std::string folder = Dir1.path();
    lblPath.set_caption(folder);
    // Seq_Dir always ends with the platform separator; for example, a folder "data" is stored as
    // "data" followed by the separator.
    s.Seq_Dir = folder + static_cast<char>(std::filesystem::path::preferred_separator);
    const auto names = list_ordinary_files(ui(), folder);
    // An unreadable or empty folder returns here, before List1 and the stored listing are
    // replaced. By this point lblPath and Seq_Dir already show the new folder.
    if (!names || names->empty()) return;
    List1.clear();
    for (const std::string& name : *names) List1.add_item(name);
    take_folder_listing(s, folder, *names);
}

void frm_ChoseDir::cmdSave_Click() {
    // The window closes only when Save_Start_Path reports success.
    if (Save_Start_Path(ui(), store().Prog_Dir, lblPath.caption())) unload();
}

void frm_ChoseDir::cmdOK_Click() {
    const DataStore& s = store();
    // The list covers the folder choice, and in a mode that offers both, the start-kit controls.
    for (Control* control : folder_controls()) control->set_visible(false);
    for (Control* control : std::initializer_list<Control*>{&lblRizsa(0), &lblRizsa(1), &cmdSave})
        control->set_visible(false);
    // The header strip spans the window less 420 twips. Close2 is right-aligned inside it and
    // Process sits to its left, with 120-twip gaps.
    pictHead.set_geometry({120, 120, width() - 420, 1260});
    cmdClose2.set_left(pictHead.width() - 120 - cmdClose2.width());
    cmdProc.set_left(cmdClose2.left() - 120 - cmdProc.width());
    pictHead.set_visible(true);
    // The height must be set first because the grid's height is height() minus 2000; for example,
    // 8500 gives 6500.
    set_height(kBatchViewHeight);
    FlexGrid2.set_geometry({120, 1500, width() - 420, height() - 2000});
    FlexGrid2.set_visible(true);

    FlexGrid2.clear();
    FlexGrid2.set_rows(kGridRows);
    FlexGrid2.set_cols(kGridCols);
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c) FlexGrid2.set_col_width(static_cast<int>(c), kColumnWidths[c]);
    FlexGrid2.set_text_matrix(0, 1, "File name");
    FlexGrid2.set_text_matrix(0, 2, "Status");
    FlexGrid2.set_text_matrix(0, 3, "Done");
    FlexGrid2.set_text_matrix(0, 4, "Pb206/U238");
    const std::vector<std::string> types = listed_file_types(s, ui());
    // Row 0 is the heading, so listing index 0 is skipped. Row i shows types[i] next to
    // Seq_Dir_Files[i].
    for (int i = 1; i < static_cast<int>(types.size()) && i < kGridRows; ++i) {
        const std::string& type = types[static_cast<std::size_t>(i)];
        FlexGrid2.set_text_matrix(i, 0, std::to_string(i));
        FlexGrid2.set_text_matrix(i, 1, s.Seq_Dir_Files[static_cast<std::size_t>(i)]);
        FlexGrid2.set_text_matrix(i, 2, type);
        // File names whose type is not "Std" are drawn in palette colour 8.
        if (type != "Std") FlexGrid2.set_fore_colour_at(i, 1, palette_colour(8));
    }
    // Hiding OK stops the batch view from being rebuilt from this window. lay_out_for_mode shows
    // OK again.
    cmdOK.set_visible(false);
}

void frm_ChoseDir::cmdProc_Click() {
    Navigator& windows = program().navigator;
    // go_on_with_batch_file decides from the load's outcome whether this window closes or stays
    // open.
    go_on_with_batch_file(program(), *this, Start_Batch(store(), ui(), windows));
}

}  // namespace tarvik
