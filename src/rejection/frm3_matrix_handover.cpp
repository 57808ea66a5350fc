// Leaving Step 3. Next reads the colours back into the rejection state,
// refuses isotopes left with fewer than two values, computes the
// concentrations and goes on to Step 4, or writes a new standard measurement
// or blank file and returns to Step 1. Back returns to Step 2.

#include "common/navigator.h"
#include "core/base/file_io.h"
#include "core/calc/concentrations.h"
#include "core/files/reference_files_writer.h"
#include "core/rejection/rejection_state.h"
#include "core/rejection/rejection_suffix.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "rejection/frm3_matrix.h"
#include "rejection/frm_omit.h"

namespace tarvik {

namespace {
constexpr const char* kHandoverFailure =
    "Error occurred while calculating or saving the results. Probably there are too many data in the rejection "
    "matrix or you have pressed CANCEL at saving.";
}  // namespace

void frm3_Matrix::cmdNext_Click() {
    DataStore& s = store();
    take_grubbs_level();
    s.MinMax_Applied = chkMinMax.value() == 1 ? 1 : 0;
    s.SD_Factor_Applied = chkStDev.value() == 1 ? txtSD.text() : std::string();
    s.Grubbs_Applied = chkGrubbs.value() == 1 ? comboProc.text() : std::string();
    Fill_Output_Rows(s, cells_);
    if (!s.Output_Text.empty()) {
        frm_Omit& omit = forms().get<frm_Omit>();
        omit.show_list();
        omit.show();
        return;
    }
    // Results that are not this selection's go nowhere.
    if (!Calc_Concentrations(s, ui())) return;
    if (s.Process_Data_File == 1) {
        program().navigator.show_output();
        hide();
        return;
    }
    save_reference_file();
}

void frm3_Matrix::save_reference_file() {
    DataStore& s = store();
    const bool stm = s.Create_STM_File == 1;
    FileDialogRequest request;
    request.filter = stm ? "Standard Measurement File (*.stm)|*.stm|All Files (*.*)|*.*"
                         : "Blank File (*.blk)|*.blk|All Files (*.*)|*.*";
    request.filter_index = 1;
    request.start_folder = s.Data_Dir;
    request.file_name = reference_file_default_name(s, stm ? ".stm" : ".blk");
    const std::string path = ui().save_file_dialog(request);
    if (path.empty()) {
        show_warning(ui(), kHandoverFailure, kProgramTitle);
        return;
    }
    std::error_code error;
    if (!Save_Ref_File(s, ui(), (s.Dlg_File = path), error)) {
        show_warning(ui(), with_write_failure(kHandoverFailure, path, error, written_reference_kind(s)), kProgramTitle);
        return;
    }
    // Written, or an existing file kept: Step 1 starts without a data file.
    s.Sel_Ready = false;
    s.Data_File.clear();
    s.Data_File_Path.clear();
    Reset_Rejection(s);
    program().navigator.show_settings_window();
    unload();
}

void frm3_Matrix::cmdBack_Click() {
    DataStore& s = store();
    s.Rescale_Pict1 = s.Rescale_Pict2 = true;
    ++s.Back_Count;
    // Step 2's results count every selected slice.
    Reset_Rejection(s);
    program().navigator.show_trace_time_selection();
    unload();
}

}  // namespace tarvik
