/*
 * Carries out what the core's load and paste roads ask of the windows through a FormManager that
 * it borrows and does not own. The three U-Pb operations act only on an frm2_UP that is already
 * loaded, while show opens the paste instructions.
 */
#include "common/program_windows.h"

#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "setup/frm_paste.h"
#include "timesel/frm2_up.h"

namespace tarvik {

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

void ProgramWindows::show() { forms_.get<frmPaste>().show(); }

}  // namespace tarvik
