#pragma once
// The road of a data file the user chooses, shared by Step 1 and the Browse
// button of the U-Pb Step 2 window: the open dialog with the data filter,
// the load by the name's ending, and in the U-Pb and DROM modes the check
// of the file's isotopes, which opens Step 2 or the dialog they call for.

#include "core/calc/upb_file_check.h"

namespace tarvik {

class Form;
struct Program;

enum class DataFileChoice { Cancelled, LoadFailed, Loaded };

// The open dialog, then Dlg_File, Data_Dir, Data_File_Path and Data_File as
// chosen and the file loaded. A cancel changes nothing; a failed load has
// shown its message and left no data.
DataFileChoice choose_and_load_data_file(Program& program);

// After a load in modes 1 and 3: the blank comes from the data and the
// file's isotopes are checked, then the window for the check's outcome.
void go_on_with_upb_data(Program& program, Form& leaving);

// Browse ... of the U-Pb Step 2 window: a file that loads goes on as after
// Step 1's choice, which reloads the window; after a failed load Step 1
// shows that no data are left, and the window closes.
void Browse_Data_File(Program& program, Form& upb_window);

// The window for a checked file: frm_Missing_UPb for missing isotopes,
// frm_Hg_isot for the mercury choice, a new U-Pb Step 2 window when the
// file is ready (the mercury isotope then settled). `leaving`, the window
// the road started from, is unloaded.
void show_window_for_upb_check(Program& program, Form& leaving, UPbFileCheck check);

}  // namespace tarvik
