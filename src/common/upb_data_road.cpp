/*
 * Takes a data file the user chooses from the open dialog through its load and its isotope check
 * to the next window. choose_and_load_data_file fills the store's file fields and loads the file;
 * go_on_with_upb_data checks the loaded file; show_window_for_upb_check unloads the window the
 * road began from and opens the one the outcome calls for. Browse_Data_File chains these for the
 * U-Pb Step 2 window.
 */
#include "common/upb_data_road.h"

#include "core/base/paths.h"
#include "core/files/data_import.h"
#include "core/files/reference_files.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

// One string, as the dialog has always offered it (the Element 2 entry included).
constexpr const char* kDataFileFilter =
    "All Files (*.*)|*.*|Comma Delimited Files (*.csv)|*.csv|Perkin-Elmer Export Files (*.xl)|*.xl|Element 2 Export "
    "Files (*.txt)|*.xl|All Registered File Typ (*.csv, *.xl, *.txt)|*.csv; *.xl; *.txt";

}  // namespace

DataFileChoice choose_and_load_data_file(Program& program) {
    DataStore& s = program.store;
    const std::string path = program.ui.open_file_dialog({"", kDataFileFilter, 5, "", ""});
    // A cancelled dialog returns before any store field changes.
    if (path.empty()) return DataFileChoice::Cancelled;
    s.Dlg_File = path;
    // Data_Dir is the path up to its last separator, the file's folder.
    s.Data_Dir = folder_before_last_separator(s.Dlg_File);
    s.Data_File_Path = s.Dlg_File;
    Name_Of_Path(s);
    s.Data_File = s.Dlg_File;
    return Load_Data_File(s, program.ui, program.navigator, s.Data_File_Path) ? DataFileChoice::Loaded
                                                                              : DataFileChoice::LoadFailed;
}

void go_on_with_upb_data(Program& program, Form& leaving) {
    DataStore& s = program.store;
    s.Blank_From_Data = 1;
    const UPbFileCheck check = check_upb_file(s);
    // Fresh_Load is kept only while isotopes are missing, when frm_Missing_UPb comes next; a ready
    // file or a pending mercury choice clears it.
    if (check != UPbFileCheck::MissingIsotopes) s.Fresh_Load = 0;
    show_window_for_upb_check(program, leaving, check);
}

void Browse_Data_File(Program& program, Form& upb_window) {
    // Every choice is handled and each case returns.
    switch (choose_and_load_data_file(program)) {
        case DataFileChoice::Cancelled:
            return;
        case DataFileChoice::LoadFailed:
            program.navigator.show_settings_window();
            upb_window.unload();
            return;
        case DataFileChoice::Loaded:
            go_on_with_upb_data(program, upb_window);
            return;
    }
}

void show_window_for_upb_check(Program& program, Form& leaving, UPbFileCheck check) {
    switch (check) {
        case UPbFileCheck::MissingIsotopes:
            leaving.unload();
            program.navigator.show_missing_upb_isotopes();
            return;
        // Here the mercury dialog is shown before `leaving` unloads; the other two outcomes unload
        // first.
        case UPbFileCheck::ChooseHgIsotope:
            program.navigator.show_hg_isotope_choice();
            leaving.unload();
            return;
        case UPbFileCheck::Ready:
            program.store.Hg_Choice_Done = true;
            // Unloaded first: a U-Pb window that reloads itself is created anew.
            leaving.unload();
            program.navigator.show_upb_time_selection();
            return;
    }
}

}  // namespace tarvik
