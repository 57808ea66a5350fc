/*
 * Builds the Step 4 output window from boxes, headings and notes laid out in twips, and wires its
 * buttons and help menu to handlers. Each output action rebuilds the report from the data store
 * before using it. The new-process buttons reset rejection, clear what the chosen restart
 * discards, open the next step, then close the rejection matrix and this form.
 */
#include "output/frm4_output.h"

#include "common/file_label.h"
#include "common/navigator.h"
#include "common/program_documents.h"
#include "core/output/report_file.h"
#include "core/output/report_preview.h"
#include "core/rejection/rejection_state.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "output/frm5_preview.h"
#include "common/quick_results_button.h"

namespace tarvik {

namespace {
constexpr Rgb kBoxColour{255, 255, 255};
constexpr Rgb kNoteColour{224, 224, 224};
// The headings' 12 points of MS Sans Serif, at 7/8 as the window's font.
constexpr double kHeadingPoints = 10.5;
}  // namespace

frm4_Output::frm4_Output(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 4: Output results");
    set_client_size(8790, 7230);
    set_font_size(kOutputFontSize);

    // Boxes are sent to the back as they are added, so they stay behind the headings, notes and
    // buttons over them; the indices belong to the label array and need not follow the order of
    // adding.
    add_box(1, {120, 360, 8535, 2775});
    add_heading(0, "Full output", {360, 480, 7935, 375});
    add_note(9, "Preview of  the detailed data in a table.", {360, 2040, 2415, 495});
    add_note(6, "All data and selection details in table format. It can be pasted into any spreadsheet calculator.",
             {3120, 2040, 2655, 975});
    add_note(5,
             "File name completed by  '-M', '-G', '-X' or '-S' in case of applying Manual, Grubbs, min.-maX. or "
             "Standard deviation rejection.",
             {5880, 2040, 2535, 975});
    add_box(3, {120, 3360, 5415, 3735});
    add_heading(7, "New process", {240, 3480, 5175, 375});
    Label2.set_border(true);
    Label2.send_to_back();
    add_heading(10, "Partial output", {5880, 3300, 2655, 375});
    add_note(2, "Saves promptly the concentrations and std. errors in one or in two lines.", {6000, 4920, 2415, 615});
    add_box(4, {5760, 5880, 2895, 1215});
    add_heading(8, "End program", {5880, 6000, 2655, 375});

    // Indices 4 and 5 are the ones hlp4_Click tests to open the matching document.
    hlp4.add(4, hlpHelp, "Equations (pdf)");
    hlp4.add(5, hlpHelp, "Exported results (pdf)");
    wire_events();
}

// A white box behind the controls of a group.
void frm4_Output::add_box(int index, TwipRect rect) {
    Label& box = lblRizsa.add(index, *this, "", rect);
    box.set_back_colour(kBoxColour);
    box.send_to_back();
}

void frm4_Output::add_heading(int index, const char* caption, TwipRect rect) {
    Label& heading = lblRizsa.add(index, *this, caption, rect);
    heading.set_font_size(kHeadingPoints);
    heading.set_font_bold(true);
    heading.set_alignment(TextAlignment::Center);
}

void frm4_Output::add_note(int index, const char* caption, TwipRect rect) {
    lblRizsa.add(index, *this, caption, rect).set_back_colour(kNoteColour);
}

void frm4_Output::wire_events() {
    cmdPreview.on_click = [this] { cmdPreview_Click(); };
    cmdCopyAll.on_click = [this] { cmdCopyAll_Click(); };
    cmdSave.on_click = [this] { cmdSave_Click(); };
    cmdAppQuick.on_click = [this] { cmdAppQuick_Click(); };
    cmdBackRej.on_click = [this] { cmdBackRej_Click(); };
    cmdNewSel.on_click = [this] { cmdNewSel_Click(); };
    cmdNewIS.on_click = [this] { cmdNewIS_Click(); };
    cmdNewST.on_click = [this] { cmdNewST_Click(); };
    cmdClose.on_click = [this] { cmdClose_Click(); };
    cmdExit.on_click = [this] { cmdExit_Click(); };
    hlp4.on(&MenuItem::on_click, [this](int index) { hlp4_Click(index); });
}

// The name ends at the window's edge, as far from it as "File:" stands from the other.
void frm4_Output::Form_Load() {
    show_file_name(lblKiVagy, store().Data_File, store().Data_File_Path, scale_width() - Label1.left());
}

// The hourglass shows only while the report is built; at_least goes to the builder unchanged, and
// the preview asks for at least kPreviewCharacters.
void frm4_Output::Comp_Output(std::size_t at_least) {
    set_mouse_pointer(MousePointer::Hourglass);
    report_.build(store(), ui().local_time(), at_least);
    set_mouse_pointer(MousePointer::Default);
}

// Saving and copying each rebuild the report first, so both use the store's data as it is now.
void frm4_Output::cmdSave_Click() {
    Comp_Output();
    save_report_as(store(), ui());
}

void frm4_Output::cmdCopyAll_Click() {
    Comp_Output();
    // The clipboard is emptied before it is given the store's Output_Text.
    ui().clipboard_clear();
    ui().clipboard_set_text(store().Output_Text);
}

// A preview already open comes forward as it was filled.
void frm4_Output::cmdPreview_Click() {
    Comp_Output(kPreviewCharacters);
    forms().get<frm5_Preview>().show();
}

void frm4_Output::cmdAppQuick_Click() { Quick_Results_Click(program(), QuickResultsFrom::Step4); }

void frm4_Output::cmdBackRej_Click() {
    program().navigator.show_rejection_matrix();
    unload();
}

// Shared by the new-process buttons: the rejection state is reset before the next window is shown,
// then the rejection matrix is closed and this form unloads itself.
void frm4_Output::start_again(void (Navigator::*show_next)()) {
    Reset_Rejection(store());
    (program().navigator.*show_next)();
    program().navigator.close_rejection_matrix();
    unload();
}

void frm4_Output::cmdNewSel_Click() { start_again(&Navigator::show_trace_time_selection); }

void frm4_Output::cmdNewIS_Click() {
    // Sel_Ready is set here, while the two buttons below clear it along with the files they
    // discard.
    store().Sel_Ready = true;
    start_again(&Navigator::show_settings_window);
}

void frm4_Output::cmdNewST_Click() {
    DataStore& s = store();
    s.Sel_Ready = false;
    // The Stc and Stm files are forgotten with their paths; the data file is kept.
    s.Stc_File.clear();
    s.Stc_File_Path.clear();
    s.Stm_File.clear();
    s.Stm_File_Path.clear();
    start_again(&Navigator::show_settings_window);
}

void frm4_Output::cmdClose_Click() {
    DataStore& s = store();
    s.Sel_Ready = false;
    // Here the data file and its path go instead, and the Stc and Stm files are kept.
    s.Data_File.clear();
    s.Data_File_Path.clear();
    start_again(&Navigator::show_settings_window);
}

void frm4_Output::cmdExit_Click() { forms().end_program(); }

// Any other index does nothing.
void frm4_Output::hlp4_Click(int index) {
    if (index == 4) open_program_document(store(), ui(), "tvk-equ-01.pdf");
    if (index == 5) open_program_document(store(), ui(), "tvk-out.pdf");
}

// Only a close by the user through the frame goes back to the matrix; other unload modes take no
// navigator step here.
void frm4_Output::Form_QueryUnload(UnloadMode mode) {
    // The frame's close box: back to the hidden rejection matrix.
    if (mode == UnloadMode::UserClose) program().navigator.return_to_rejection_matrix();
}

}  // namespace tarvik
