// The U-Pb and DROM panels of Step 1 and the data-file choice of all panels.

#include <algorithm>
#include <optional>

#include "common/file_label.h"
#include "core/base/paths.h"
#include "core/calc/upb_file_check.h"
#include "core/files/clipboard_table.h"
#include "core/files/data_import.h"
#include "core/files/master_file.h"
#include "core/files/reference_files.h"
#include "core/sequence/batch_open.h"
#include "core/settings/internal_standard_rows.h"
#include "core/sequence/sequence_load.h"
#include "core/files/settings_file.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "common/navigator.h"
#include "common/upb_data_road.h"

namespace tarvik {

void frm1_Settings::connect_upb_panel() {
    cmdIndividual.on_click = [this] { cmdIndividual_Click(); };
    cmdCreate.on_click = [this] { cmdCreate_Click(); };
    cmdOpenMaster.on_click = [this] { cmdOpenMaster_Click(); };
    cmdChooseUP.on_click = [this] {
        Picture3.set_visible(false);
        choose_File();
    };
    cmdPaste1.on_click = [this] { paste_for_upb_road(lblUP); };
    cmdChooseSET.on_click = [this] { cmdChooseSET_Click(); };
    cmdSet_1.on_click = [this] { program().navigator.open_upb_defaults(); };
    cmdOK1.on_click = [this] { cmdOK1_Click(); };
    cmdExitUP.on_click = [this] { forms().end_program(); };
}

void frm1_Settings::connect_drom_panel() {
    Command15.on_click = [this] { choose_File(); };
    cmdPaste_DROM.on_click = [this] { paste_for_upb_road(lblDROM); };
    Command9.on_click = [this] { Command9_Click(); };
    cmdExitDROM.on_click = [this] { forms().end_program(); };
}

bool frm1_Settings::choose_File() {
    if (refuse_without_defaults()) return false;
    switch (choose_and_load_data_file(program())) {
        case DataFileChoice::Cancelled:
            return false;
        case DataFileChoice::LoadFailed:
            show_failed_load();
            return false;
        case DataFileChoice::Loaded:
            break;
    }
    const DataStore& s = store();
    show_file_name(lblUP, s.Data_File, s.Data_File_Path);
    if (s.Method == 1 || s.Method == 3) {
        go_on_with_upb_data(program(), *this);
    } else if (s.Method == 0) {
        show_data_file_in_trace_panel();
    }
    return true;
}

bool frm1_Settings::load_data_file(const std::string& path) {
    Navigator& windows = program().navigator;
    if (Load_Data_File(store(), ui(), windows, path)) return true;
    show_failed_load();
    return false;
}

// After a failed load no data are left: no file name stands and Step 2
// cannot be reached until a file has been loaded.
void frm1_Settings::show_failed_load() {
    for (Label* name : {&lblUP, &lblDROM}) show_file_name(*name, store().Data_File, store().Data_File_Path);
    cmdOK1.set_enabled(false);
    Command9.set_enabled(false);
    if (store().Method == 0) show_data_file_in_trace_panel();
}

// The U-Pb road's paste takes the same checks as a file: a table without
// the U-Pb isotopes is refused, several mercury isotopes ask for a choice.
void frm1_Settings::paste_for_upb_road(Label& name_label) {
    if (refuse_without_defaults()) return;
    DataStore& s = store();
    cmdOK1.set_enabled(false);
    Command9.set_enabled(false);
    name_label.set_caption("  ");
    Navigator& windows = program().navigator;
    if (!Paste_Clipboard_Data(s, ui(), windows, windows)) return;
    name_label.set_caption(s.Data_File);
    if (s.Method == 1 || s.Method == 3) go_on_with_upb_data(program(), *this);
}

bool frm1_Settings::refuse_without_defaults() {
    const std::optional<std::string> message = missing_defaults_message(store());
    if (!message) return false;
    // The menu the message names, also right after a settings file changed the mode.
    mnuDefault.set_visible(true);
    show_warning(ui(), *message);
    return true;
}

void frm1_Settings::cmdIndividual_Click() {
    store().Seq_Run = false;
    cmdIndividual.set_visible(false);
    cmdCreate.set_visible(false);
    cmdOpenMaster.set_visible(false);
    lblRizsa(26).set_visible(true);
    lblRizsa(27).set_visible(false);
    Line4.set_visible(false);
    cmdChooseUP.set_enabled(true);
    lblUP.set_enabled(true);
    cmdChooseSET.set_enabled(true);
    cmdSet_1.set_enabled(true);
    lblUPset.set_enabled(true);
}

void frm1_Settings::cmdCreate_Click() {
    choose_processing_by_master_file();
    lblRizsa(27).set_visible(true);
    store().List_Mode = 0;
    program().navigator.show_file_list();
}

void frm1_Settings::cmdOpenMaster_Click() {
    if (refuse_without_defaults()) return;
    choose_processing_by_master_file();
    DataStore& s = store();
    const std::string path = ui().open_file_dialog({"", "All Files (*.*)|*.*|Master Files (*.msf)|*.msf", 2, "", ""});
    if (path.empty()) return;
    // The batch's paths change only with a master file read whole, so that a
    // later save cannot write the former batch over a damaged file.
    if (!Open_Master_File(s, ui(), path)) return;

    // The first file: row 1, or with the drift factors set the first sample.
    s.Seq_Index = 1;
    if (s.Master_State == 3) s.Seq_Index = std::max(first_row_of_kind(s, false), 1);
    const std::string name = s.master(s.Seq_Index, 0).text();
    if (name.empty()) return;
    const std::optional<std::string> data_path = batch_file_path(s, ui(), name);
    if (!data_path) return;
    s.Data_File_Path = *data_path;
    s.Data_File = name;
    if (!load_data_file(*data_path)) return;
    show_file_name(lblUP, s.Data_File, s.Data_File_Path);
    s.Method = 1;
    go_on_with_upb_data(program(), *this);
}

// The group changes that both ways of a batch share.
void frm1_Settings::choose_processing_by_master_file() {
    store().Seq_Run = true;
    cmdIndividual.set_visible(false);
    cmdChooseUP.set_visible(false);
    lblUP.set_visible(false);
    lblRizsa(24).set_visible(false);
    cmdChooseSET.set_enabled(true);
    cmdSet_1.set_enabled(true);
    lblUPset.set_enabled(true);
}

void frm1_Settings::cmdChooseSET_Click() {
    DataStore& s = store();
    const std::string path =
        ui().open_file_dialog({"", "All Files (*.*)|*.*|Default Files (*.def)|*.def", 2, s.Prog_Dir, ""});
    if (path.empty()) return;
    s.Settings_File_Path = path;
    s.Settings_File = name_after_last_separator(path);
    const int former_method = s.Method;
    if (!Load_Defaults_UP(s, ui(), s.Settings_File_Path)) return;
    find_standard_columns(s);
    Check_UPb_Data_After_Mode_Change(s, former_method);
    show_defaults_file();
    follow_mode_change(former_method);
    activate_after_file_taken(true);
}

// The defaults in force come from the file named; a settings file brings none.
void frm1_Settings::show_defaults_file() {
    show_defaults_file_name(lblUPset, store().Defaults_File);
}

void frm1_Settings::cmdOK1_Click() {
    if (refuse_without_defaults()) return;
    DataStore& s = store();
    Enter_UPb_Window(s);
    s.Resize_State = ResizeState::Elso;
    program().navigator.show_upb_time_selection();
    unload();
}

void frm1_Settings::Command9_Click() {
    if (refuse_without_defaults()) return;
    DataStore& s = store();
    s.Method = 3;
    s.Blank_From_Data = 1;
    program().navigator.show_upb_time_selection();
    unload();
}

}  // namespace tarvik
