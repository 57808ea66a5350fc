/*
 * Carries out every Navigator operation by reaching the windows through the FormManager it owns,
 * which is built with the store, the Ui, this object as navigator and the quit callback. Most
 * operations fetch a form with get, which creates it when needed, and show it. Those on the U-Pb
 * Step 2, Step 3 and drift windows first ask is_loaded, so they act only on a window already there
 * and never create a hidden one. The internal-standard roads write the store's Return_Tag before
 * that dialog opens.
 */
#include "app/navigation/program_windows.h"

#include "output/frm4_output.h"
#include "output/frm_aver_conc.h"
#include "rejection/frm3_matrix.h"
#include "sequence/frm_chose_dir.h"
#include "sequence/frm_drift.h"
#include "sequence/frm_file_list.h"
#include "settings/frm_input_form.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "setup/frm1_settings.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "setup/frm_paste.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"

namespace tarvik {

ProgramWindows::ProgramWindows(DataStore& store, Ui& ui, std::function<void()> quit)
    : forms_(store, ui, *this, std::move(quit)) {}

void ProgramWindows::show_settings_window() { forms_.get<frm1_Settings>().show(); }

void ProgramWindows::reset_upb_window() {
    if (forms_.is_loaded<frm2_UP>()) forms_.get<frm2_UP>().clear_for_new_data();
}

void ProgramWindows::end_upb_rejection() {
    if (forms_.is_loaded<frm2_UP>()) forms_.get<frm2_UP>().end_rejection();
}

void ProgramWindows::clear_refinement_display() {
    if (forms_.is_loaded<frm2_UP>()) forms_.get<frm2_UP>().clear_refinement();
}

void ProgramWindows::show_paste_instructions() { forms_.get<frmPaste>().show(); }

// Set after show, so the blank-file option is the last thing changed, whether the form was just
// created or was already open.
void ProgramWindows::show_settings_window_for_blank_file() {
    frm1_Settings& step1 = forms_.get<frm1_Settings>();
    step1.show();
    step1.optCreatBLK.set_value(true);
}

void ProgramWindows::show_missing_upb_isotopes() { forms_.get<frm_Missing_UPb>().show(); }

void ProgramWindows::show_hg_isotope_choice() { forms_.get<frm_Hg_isot>().show(); }

void ProgramWindows::show_trace_time_selection() { forms_.get<frm2_Time>().show(); }

void ProgramWindows::show_upb_time_selection() { forms_.get<frm2_UP>().show(); }

void ProgramWindows::show_rejection_matrix() { forms_.get<frm3_Matrix>().show(); }

// Unlike show_rejection_matrix, this never creates Step 3; with none loaded it does nothing.
void ProgramWindows::return_to_rejection_matrix() {
    if (forms_.is_loaded<frm3_Matrix>()) forms_.get<frm3_Matrix>().show();
}

// Unloaded rather than hidden, so the next show_rejection_matrix goes through get and creates Step
// 3 anew.
void ProgramWindows::close_rejection_matrix() {
    if (forms_.is_loaded<frm3_Matrix>()) forms_.get<frm3_Matrix>().unload();
}

void ProgramWindows::show_output() { forms_.get<frm4_Output>().show(); }

// Both average-concentration roads are free functions given the Program the forms share; the
// preview's result is passed back unchanged.
void ProgramWindows::show_average_concentrations() { show_frm_AverConc(forms_.program()); }

bool ProgramWindows::preview_average_concentrations() { return Preview_Average_Concentrations(forms_.program()); }

void ProgramWindows::show_file_list() { forms_.get<frm_FileList>().show(); }

void ProgramWindows::show_folder_window() { forms_.get<frm_ChoseDir>().show_in_mode(); }

void ProgramWindows::show_drift_correction() { forms_.get<frm_drift>().show(); }

// The two windows are checked one by one, so both, one or neither may be updated, and neither is
// created here.
void ProgramWindows::show_master_table() {
    if (forms_.is_loaded<frm2_UP>()) forms_.get<frm2_UP>().show_master_table();
    if (forms_.is_loaded<frm_drift>()) forms_.get<frm_drift>().show_master_table();
}

void ProgramWindows::open_upb_defaults() { forms_.get<frm_SetUP>().show(); }

void ProgramWindows::open_import_filter() { forms_.get<frm_InputForm>().show(); }

// Method 1 opens the U-Pb defaults and method 3 the DROM defaults; any other method, 2 for
// example, opens nothing.
void ProgramWindows::open_defaults_of_mode() {
    const int method = forms_.program().store.Method;
    if (method == 1) forms_.get<frm_SetUP>().show();
    if (method == 3) forms_.get<frm_Set_DROM>().show();
}

void ProgramWindows::open_internal_standards_from_step1() {
    forms_.program().store.Return_Tag = "back to start";
    forms_.get<frm_SetIS>().show();
}

// Unlike the Step 1 road, the trace-element Step 2 is unloaded first, and only when it is loaded;
// Return_Tag then holds "back to time" where the Step 1 road writes "back to start".
void ProgramWindows::open_internal_standards_from_step2() {
    // The dialog brings the window back to go on with its work.
    if (forms_.is_loaded<frm2_Time>()) forms_.unload_to_bring_back(forms_.get<frm2_Time>());
    forms_.program().store.Return_Tag = "back to time";
    forms_.get<frm_SetIS>().show();
}

}  // namespace tarvik
