// The trace-element panel of Step 1: what its load and activation restore,
// the processing type, the sources of blank and dwell times, the data and
// reference files, the information boxes, the settings button and the paste.

#include <initializer_list>
#include <string>

#include "common/file_label.h"
#include "core/files/clipboard_table.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/calc/post_load_cps.h"
#include "core/files/reference_files.h"
#include "core/files/reference_files_blank_data.h"
#include "setup/frm1_settings.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

using Reader = bool (*)(DataStore&, Ui&, const FileInput&);

// The reference files that start-up reads are named by their whole path.
void show_stored_file(Label& label, const std::string& name, const std::string& path) {
    show_file_name(label, name_after_last_separator(name), path.empty() ? name : path);
}

// A blank is read by the file's ending: a blank file, or a measured blank
// data file (Perkin-Elmer export).
bool read_blank(DataStore& store, Ui& ui, const FileInput& file) {
    const std::string& path = file.path();
    if (has_ending(path, "blk")) return Load_Blank_File(store, ui, file);
    if (has_ending(path, ".xl")) return Blank_From_Data_File(store, ui, file);
    show_warning(ui,
                 "Error occurred while trying to load file: " + path +
                     "\r\rOnly blank files ending in .blk or measured blanks ending in .xl can be loaded.",
                 kProgramTitle);
    return false;
}

struct ReferenceFileRow {
    const char* filter;
    std::string DataStore::*path;
    std::string DataStore::*name;
    Label TracePanel::*label;
    Reader read;
};

// By frm1_Settings::ReferenceFile.
const ReferenceFileRow kReferenceFileRows[] = {
    {"All Files (*.*)|*.*|Standard Composition Files (*.stc)|*.stc", &DataStore::Stc_File_Path, &DataStore::Stc_File,
     &TracePanel::lblSTC, Load_Std_Composition},
    {"All Files (*.*)|*.*|Standard Measurement Files (*.stm)|*.stm|Standard Measurements - Interpolated "
     "(*.sti)|*.sti",
     &DataStore::Stm_File_Path, &DataStore::Stm_File, &TracePanel::lblSTM, Load_Std_Measurement},
    {"All Files (*.*)|*.*|Blank Files (*.blk)|*.blk|Perkin-Elmer Export Files (*.xl)|*.xl", &DataStore::Blk_File_Path,
     &DataStore::Blk_File, &TracePanel::lblBLK, read_blank},
    {"All Files (*.*)|*.*|Dwell Time Files (*.dwe)|*.dwe", &DataStore::Dwe_File_Path, &DataStore::Dwe_File,
     &TracePanel::lblDWE, Load_Dwell_File},
};

}  // namespace

void frm1_Settings::connect_trace_panel() {
    optData.on_click = [this] { show_processing_type(true, true, "OK"); };
    optCreatSTM.on_click = [this] { show_processing_type(false, true, "Next Step"); };
    optCreatBLK.on_click = [this] { show_processing_type(false, false, "Next Step"); };
    optBfromData.on_click = [this] { show_blank_file_row(false); };
    optBLKfile.on_click = [this] { show_blank_file_row(true); };
    optDweUni.on_click = [this] { show_dwell_file_row(false); };
    optDWEfile.on_click = [this] { show_dwell_file_row(true); };

    cmdLoadCSV.on_click = [this] { choose_File(); };
    cmdPaste.on_click = [this] { cmdPaste_Click(); };
    cmdLoadSTC.on_click = [this] { load_reference_file(ReferenceFile::Composition); };
    cmdLoadSTM.on_click = [this] { load_reference_file(ReferenceFile::Measurement); };
    cmdLoadBLK.on_click = [this] { load_reference_file(ReferenceFile::Blank); };
    cmdLoadDWE.on_click = [this] { load_reference_file(ReferenceFile::Dwell); };
    cmdSTCinfo.on_click = [this] {
        show_file_information("Standard Composition File ", store().Stc_File, store().Stc_Std_Name);
    };
    cmdDWEinfo.on_click = [this] { show_file_information("Dwell Time File ", store().Dwe_File, store().Dwe_Title); };
    cmdModiSet.on_click = [this] { cmdModiSet_Click(); };

    cmdOK.on_click = [this] { cmdOK_Click(); };
    cmdBack.on_click = [this] { restore_file_choice(); };
    cmdNext.on_click = [this] { cmdNext_Click(); };
    comboIso.on_click = [this] { comboIso_Click(1); };
    comboIso2.on_click = [this] { comboIso_Click(2); };
    comboIso3.on_click = [this] { comboIso_Click(3); };
}

// The panel takes over the files, the uniform dwell time and the sources
// of blank and dwell times of the run; the processing type starts as designed.
void frm1_Settings::load_trace_panel() {
    DataStore& s = store();
    show_stored_file(lblCSV, s.Data_File, s.Data_File_Path);
    show_stored_file(lblSTC, s.Stc_File, s.Stc_File_Path);
    show_stored_file(lblSTM, s.Stm_File, s.Stm_File_Path);
    show_stored_file(lblBLK, s.Blk_File, s.Blk_File_Path);
    show_stored_file(lblDWE, s.Dwe_File, s.Dwe_File_Path);
    txtDwell.set_text(general_number_text(s.Uniform_Dwell * 1000.0));
    if (s.Sel_Ready) Selection_Ready();

    const bool blank_file = s.Blank_From_Data != 1;
    show_blank_file_row(blank_file);
    optBfromData.set_value(!blank_file);
    optBLKfile.set_value(blank_file);

    const bool dwell_file = s.Dwell_From_File == 1;
    show_dwell_file_row(dwell_file);
    optDWEfile.set_value(dwell_file);
    if (s.Sel_Ready) cmdLoadDWE.set_visible(false);
}

void frm1_Settings::activate_trace_panel() {
    DataStore& s = store();
    show_only(pict_IS);
    cmdOK1.set_enabled(false);
    cmdChooseUP.set_enabled(false);
    cmdPaste1.set_enabled(false);
    txtISppm.set_text(general_number_text(s.IS_Conc1));
    txtISerr.set_text(general_number_text(s.IS_Err1));
    txtISppm2.set_text(general_number_text(s.IS_Conc2));
    txtISerr2.set_text(general_number_text(s.IS_Err2));
    txtISppm3.set_text(general_number_text(s.IS_Conc3));
    txtISerr3.set_text(general_number_text(s.IS_Err3));
    fill_internal_standard_lists();
}

void frm1_Settings::show_data_file_in_trace_panel() {
    show_stored_file(lblCSV, store().Data_File, store().Data_File_Path);
    fill_internal_standard_lists();
}

// Entry k of every list is the heading of data column k. The lists show the
// internal standards' columns, unless a U-Pb load is still fresh; a slot
// without a column shows nothing. Showing a name is no choice: the slots
// keep their indices and names.
void frm1_Settings::fill_internal_standard_lists() {
    const DataStore& s = store();
    ComboBox* lists[] = {&comboIso, &comboIso2, &comboIso3};
    const int columns[] = {s.IS_Index1, s.IS_Index2, s.IS_Index3};
    for (ComboBox* list : lists) {
        list->clear();
        list->set_text("");
        for (int i = 0; i <= s.Num_Iso; ++i) list->add_item(s.Iso_Name[i]);
    }
    if (s.IS_Index1 < 1 || s.Fresh_Load != 0) return;
    for (int k = 0; k < 3; ++k) {
        const bool column = columns[k] >= 1 && columns[k] <= s.Num_Iso;
        lists[k]->set_text(column ? s.Iso_Name[columns[k]] : std::string());
    }
}

// Processing a data file needs every file row, the dwell source and the
// internal standards; a standard measurement file the blank source; a blank
// file the data file alone.
void frm1_Settings::show_processing_type(bool reference_rows, bool blank_frame, const char* ok_caption) {
    for (Control* control :
         std::initializer_list<Control*>{&cmdLoadSTC, &cmdLoadSTM, &cmdSTCinfo, &cmdDWEinfo, &lblSTC, &lblSTM,
                                         &lblRizsa(0), &lblRizsa(1), &Frame3, &lblRizsa(11), &Frame2})
        control->set_visible(reference_rows);
    Frame1.set_visible(blank_frame);
    cmdOK.set_caption(ok_caption);
}

void frm1_Settings::show_blank_file_row(bool shown) {
    cmdLoadBLK.set_visible(shown);
    lblBLK.set_visible(shown);
}

void frm1_Settings::show_dwell_file_row(bool shown) {
    cmdLoadDWE.set_visible(shown);
    lblDWE.set_visible(shown);
    txtDwell.set_enabled(!shown);
    cmdDWEinfo.set_enabled(shown);
}

bool frm1_Settings::load_reference_file(ReferenceFile file) {
    const ReferenceFileRow& row = kReferenceFileRows[static_cast<int>(file)];
    DataStore& s = store();
    s.Dlg_File = ui().open_file_dialog({"", row.filter, 2, "", ""});
    if (s.Dlg_File.empty()) return false;
    // A file that cannot be read leaves the one in force, and its name, in place.
    const std::string path = s.Dlg_File;
    if (!row.read(s, ui(), path)) return false;
    s.*row.path = path;
    Name_Of_Path(s);
    s.*row.name = s.Dlg_File;
    // The dwell times of a file reach the data only while the run takes them
    // from a file; the counts are then turned into cps with them anew.
    if (file == ReferenceFile::Dwell && s.Dwell_From_File == 1) {
        Match_Dwell_Times(s);
        Rederive_Cps(s, ui());
    }
    show_stored_file(this->*row.label, s.*row.name, s.*row.path);
    return true;
}

void frm1_Settings::show_file_information(const std::string& what, const std::string& file,
                                          const std::string& content) {
    ui().message_box(
        {"Information to " + what + file + ":\r\r" + content, MsgButtons::Ok, MsgIcon::Exclamation, kProgramTitle, 1});
}

void frm1_Settings::cmdModiSet_Click() {
    program().navigator.open_internal_standards_from_step1();
}

void frm1_Settings::cmdPaste_Click() {
    DataStore& s = store();
    s.Data_File = "  ";
    Navigator& windows = program().navigator;
    Paste_Clipboard_Data(s, ui(), windows, windows);
    lblCSV.set_caption(s.Data_File);
    lblCSV.set_tool_tip_text("");
    fill_internal_standard_lists();
}

}  // namespace tarvik
