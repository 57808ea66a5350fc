// The end of the trace-element road in Step 1: OK confirms the file choice
// (or, when a reference file is made, goes on to Step 2), the internal
// standards are chosen in the confirmed state, Back returns to the file
// choice, and Next hands over to the window that reference matching chooses.

#include <array>
#include <initializer_list>
#include <string>

#include "core/base/number_text.h"
#include "core/calc/post_load_cps.h"
#include "core/calc/reference_matching.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "setup/window_after_matching.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

// A check of the panel: when it fails, its message is shown and the focus
// goes to the box whose value was refused (if any).
struct Check {
    bool fails;
    const char* message;
    TextBox* focus;
};

// The first failing check shows its message; true when one failed.
bool refuse(Ui& ui, std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        if (!check.fails) continue;
        show_warning(ui, check.message);
        if (check.focus) check.focus->set_focus();
        return true;
    }
    return false;
}

// What the confirmed state greys out: file names, options, the uniform dwell
// time and the heading of the file rows.
std::array<Control*, 15> file_choice_controls(frm1_Settings& w) {
    return {&w.lblCSV,     &w.lblSTC,      &w.lblSTM,      &w.lblBLK,       &w.lblDWE,
            &w.optData,    &w.optCreatSTM, &w.optCreatBLK, &w.optBfromData, &w.optBLKfile,
            &w.optDWEfile, &w.optDweUni,   &w.txtDwell,    &w.lblDweMS,     &w.lblRizsa(3)};
}

// The two states of the panel: the file choice, or the choice confirmed
// with the internal-standard inputs open.
void show_confirmed(frm1_Settings& w, bool confirmed) {
    for (Control* button : std::initializer_list<Control*>{&w.cmdOK, &w.cmdLoadCSV, &w.cmdLoadSTC, &w.cmdLoadSTM,
                                                           &w.cmdLoadBLK, &w.cmdPaste, &w.cmdClose})
        button->set_visible(!confirmed);
    w.cmdNext.set_visible(confirmed);
    w.cmdBack.set_visible(confirmed);
    for (Control* input : w.internal_standard_inputs()) input->set_enabled(confirmed);
    for (Control* control : file_choice_controls(w)) control->set_enabled(!confirmed);
    w.lblRizsa(11).set_enabled(confirmed);
}

// A typed number reads as a data field does, &H and &O included.
double typed_value(const TextBox& box) { return read_number(box.text(), NumberSyntax::Extended); }

bool positive(const TextBox& box) { return typed_value(box) > 0.0; }

struct InternalStandardRow {
    int IntStdSlots::*index;
    std::string IntStdSlots::*name;
    double IntStdSlots::*conc;
    double IntStdSlots::*err;
    ComboBox TracePanel::*list;
    TextBox TracePanel::*ppm;
    TextBox TracePanel::*error;
    const char* choose_message;
    const char* concentration_message;
    const char* error_message;
};

const InternalStandardRow kInternalStandardRows[] = {
    {&IntStdSlots::IS_Index1, &IntStdSlots::IS_Name1, &IntStdSlots::IS_Conc1, &IntStdSlots::IS_Err1,
     &TracePanel::comboIso, &TracePanel::txtISppm, &TracePanel::txtISerr,
     "Choose an internal standard from the list of isotopes.", "Enter the concentration of the internal standard.",
     "Enter the error of the concentration of internal standard."},
    {&IntStdSlots::IS_Index2, &IntStdSlots::IS_Name2, &IntStdSlots::IS_Conc2, &IntStdSlots::IS_Err2,
     &TracePanel::comboIso2, &TracePanel::txtISppm2, &TracePanel::txtISerr2,
     "Choose a second internal standard from the list of isotopes.",
     "Enter the concentration of the second internal standard.",
     "Enter the error of the concentration of the second internal standard."},
    {&IntStdSlots::IS_Index3, &IntStdSlots::IS_Name3, &IntStdSlots::IS_Conc3, &IntStdSlots::IS_Err3,
     &TracePanel::comboIso3, &TracePanel::txtISppm3, &TracePanel::txtISerr3,
     "Choose a third internal standard from the list of isotopes.",
     "Enter the concentration of the third internal standard.",
     "Enter the error of the concentration of the third internal standard."},
};

}  // namespace

void frm1_Settings::cmdOK_Click() {
    DataStore& s = store();
    s.Method = 0;
    s.Process_Data_File = optData.value() ? 1 : 0;
    s.Create_STM_File = optCreatSTM.value() ? 1 : 0;
    s.Create_BLK_File = optCreatBLK.value() ? 1 : 0;
    s.Blank_From_Data = optBfromData.value() ? 1 : 0;
    s.Dwell_From_File = optDWEfile.value() ? 1 : 0;
    if (refuse_file_choice()) return;
    take_dwell_times();
    if (s.Process_Data_File == 1) {
        Selection_Ready();
        return;
    }
    // A reference file is made: no internal standard is asked for, and no
    // stop of reference matching may outlive this hand-over.
    Match_Ref_Files(s, ui());
    s.Dwell_Warn_Accepted = false;
    program().navigator.show_trace_time_selection();
    unload();
}

bool frm1_Settings::refuse_file_choice() {
    const DataStore& s = store();
    const bool processing = s.Process_Data_File == 1;
    return refuse(
        ui(),
        {
            {s.Data_File.empty(), "Choose a Data File.", nullptr},
            {s.Create_BLK_File != 1 && s.Blank_From_Data != 1 && s.Blk_File.empty(), "Choose a Blank File.", nullptr},
            {processing && s.Stc_File.empty(), "Choose a Standard Composition File.", nullptr},
            {processing && s.Stm_File.empty(), "Choose a Standard Measurement File.", nullptr},
            {s.Dwell_From_File == 0 && !positive(txtDwell), "The dwell time must be a positive number.", &txtDwell},
            {s.Dwell_From_File == 1 && s.Dwe_File.empty(), "Choose a Dwell Time File.", nullptr},
        });
}

// The confirmed dwell times: the uniform time typed in ms, or the file's
// times by column name. The counts are turned into cps with them anew.
void frm1_Settings::take_dwell_times() {
    DataStore& s = store();
    if (s.Dwell_From_File == 0) {
        s.Uniform_Dwell = typed_value(txtDwell) / 1000.0;
        for (int i = 1; i <= s.Num_Iso; ++i) s.Dwell[i] = s.Uniform_Dwell;
    } else {
        Match_Dwell_Times(s);
    }
    Rederive_Cps(s, ui());
}

void frm1_Settings::Selection_Ready() {
    show_confirmed(*this, true);
    cmdLoadDWE.set_visible(false);
}

void frm1_Settings::restore_file_choice() {
    show_confirmed(*this, false);
    if (optCreatSTM.value() || optCreatBLK.value()) {
        for (Control* control :
             std::initializer_list<Control*>{&cmdLoadSTC, &cmdLoadSTM, &lblSTC, &lblSTM, &lblRizsa(0), &lblRizsa(1)})
            control->set_visible(false);
    }
    const DataStore& s = store();
    if (s.Blank_From_Data == 1) show_blank_file_row(false);
    if (s.Dwell_From_File == 1) {
        cmdLoadDWE.set_visible(true);
        lblDWE.set_visible(true);
        txtDwell.set_enabled(false);
    } else {
        cmdLoadDWE.set_visible(false);
    }
}

// A choice from list `slot` takes the column of that heading (the last of
// equal headings); typed text is no choice.
void frm1_Settings::comboIso_Click(int slot) {
    const InternalStandardRow& row = kInternalStandardRows[slot - 1];
    DataStore& s = store();
    const std::string text = (this->*row.list).text();
    for (int i = 0; i <= s.Num_Iso; ++i) {
        if (text != s.Iso_Name[i]) continue;
        s.*row.index = i;
        s.*row.name = text;
    }
}

void frm1_Settings::cmdNext_Click() {
    DataStore& s = store();
    s.Method = 0;
    if (refuse_internal_standards()) return;
    // Every box is stored, used or not.
    for (const InternalStandardRow& row : kInternalStandardRows) {
        s.*row.conc = typed_value(this->*row.ppm);
        s.*row.err = typed_value(this->*row.error);
    }
    s.Rescale_Pict1 = true;
    s.Rescale_Pict2 = true;
    const WindowAfterMatching next = Match_Ref_Files(s, ui());
    if (next == WindowAfterMatching::StayInStep1) {
        // A missing internal standard was reported: the user chooses another.
        s.Dwell_Warn_Accepted = false;
        return;
    }
    if (show_window_after_matching(program(), next)) unload();
}

// Row 1 is always checked, row 2 from two internal standards on, row 3 with three.
bool frm1_Settings::refuse_internal_standards() {
    const DataStore& s = store();
    const double count = s.setISnum.num();
    const bool checked[] = {true, count > 1, count == 3};
    for (int k = 0; k < 3; ++k) {
        if (!checked[k]) continue;
        const InternalStandardRow& row = kInternalStandardRows[k];
        TextBox& ppm = this->*row.ppm;
        TextBox& error = this->*row.error;
        if (refuse(ui(), {
                             {s.*row.index < 1, row.choose_message, nullptr},
                             {!positive(ppm), row.concentration_message, &ppm},
                             {!positive(error), row.error_message, &error},
                         }))
            return true;
    }
    return false;
}

}  // namespace tarvik
