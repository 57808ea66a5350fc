#pragma once
// The windows of other steps that a window opens, named by what they do.
// One place, below the program's entry, builds every window and carries
// these out; a step's windows reach another step's only through here, so
// that no step folder includes a sibling. Every window and road reaches it
// as the `navigator` of the Program it works with. It is also what the
// core's load and paste roads ask of the windows. Each operation shows its
// window modeless, creating it when it is not loaded, and brings it to the
// front, unless it says otherwise.

#include "core/calc/post_load_windows.h"
#include "core/files/clipboard_table_window.h"

namespace tarvik {

class Navigator : public PostLoadWindows, public PasteInstructionWindow {
public:
    // Step 1 (frm1_Settings) is show_settings_window(); back from Step 2
    // with a noisy blank taken as the signal, it shows the processing type
    // "Create a blank file" chosen.
    virtual void show_settings_window_for_blank_file() = 0;
    // The U-Pb road's answers to a checked file: its missing isotopes
    // (frm_Missing_UPb) and the choice among its mercury isotopes (frm_Hg_isot).
    virtual void show_missing_upb_isotopes() = 0;
    virtual void show_hg_isotope_choice() = 0;

    // Step 2 for the loaded file: the trace-element window (frm2_Time) and
    // the U-Pb and DROM window (frm2_UP).
    virtual void show_trace_time_selection() = 0;
    virtual void show_upb_time_selection() = 0;

    // Step 3 for the marked selection (frm3_Matrix).
    virtual void show_rejection_matrix() = 0;
    // Step 3 to the front only while it is loaded, hidden behind Step 4.
    virtual void return_to_rejection_matrix() = 0;
    // Step 3 unloaded, when it is loaded.
    virtual void close_rejection_matrix() = 0;
    // Step 4 on the results Step 3 handed over (frm4_Output).
    virtual void show_output() = 0;

    // The average concentrations (frm_AverConc) of the results just
    // computed in the store.
    virtual void show_average_concentrations() = 0;
    // The same after computing them from the marked intervals with every
    // selected slice accepted; false, and nothing shown, when a calculation
    // failed (it showed its message).
    virtual bool preview_average_concentrations() = 0;

    // The batch's windows: the file list in the store's List_Mode
    // (frm_FileList), the folder window (frm_ChoseDir) and the drift
    // correction (frm_drift).
    virtual void show_file_list() = 0;
    virtual void show_folder_window() = 0;
    virtual void show_drift_correction() = 0;
    // The batch's open windows show what the master table now holds, after
    // a read of the master file or a save's result: the U-Pb window's batch
    // panel and the drift window's Accept. Nothing is shown that is not open.
    virtual void show_master_table() = 0;

    // The settings dialogs: the U-Pb defaults (frm_SetUP), the import
    // filter (frm_InputForm), the defaults of the mode in force (the U-Pb
    // ones in mode 1, the DROM ones in mode 3, none in other modes), and the
    // internal-standard settings (frm_SetIS), from Step 1, which stays open,
    // or from the trace-element Step 2, which closes and is created anew
    // when the dialog closes.
    virtual void open_upb_defaults() = 0;
    virtual void open_import_filter() = 0;
    virtual void open_defaults_of_mode() = 0;
    virtual void open_internal_standards_from_step1() = 0;
    virtual void open_internal_standards_from_step2() = 0;
};

}  // namespace tarvik
