#pragma once
// The one place that knows every window of the program: it builds them,
// through the form manager it owns, and opens them for each other as the
// navigator. The program and the tests build their windows here.

#include <functional>

#include "common/navigator.h"
#include "forms/form_manager.h"

namespace tarvik {

class ProgramWindows final : public Navigator {
public:
    // quit ends the application's event loop; tests pass a recorder.
    ProgramWindows(DataStore& store, Ui& ui, std::function<void()> quit);

    FormManager& forms() { return forms_; }

    void show_settings_window() override;
    // The U-Pb Step 2 window, when it is loaded: its signal plots cleared and
    // its result buttons disabled. One that is not loaded is left alone: a
    // new one starts in that state, and one created hidden here would keep
    // the program running after its last visible window has gone.
    void reset_upb_window() override;
    // The U-Pb Step 2 window, when it is loaded: the rejection's captions and weights ended too.
    void end_upb_rejection() override;
    // The U-Pb Step 2 window, when it is loaded: its refinement display cleared.
    void clear_refinement_display() override;
    void show_paste_instructions() override;

    void show_settings_window_for_blank_file() override;
    void show_missing_upb_isotopes() override;
    void show_hg_isotope_choice() override;
    void show_trace_time_selection() override;
    void show_upb_time_selection() override;
    void show_rejection_matrix() override;
    void return_to_rejection_matrix() override;
    void close_rejection_matrix() override;
    void show_output() override;
    void show_average_concentrations() override;
    bool preview_average_concentrations() override;
    void show_file_list() override;
    void show_folder_window() override;
    void show_drift_correction() override;
    void show_master_table() override;
    void open_upb_defaults() override;
    void open_import_filter() override;
    void open_defaults_of_mode() override;
    void open_internal_standards_from_step1() override;
    void open_internal_standards_from_step2() override;

private:
    FormManager forms_;
};

}  // namespace tarvik
