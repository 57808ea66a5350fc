#pragma once
// The report as a text file: the whole of Output_Text as one double-quoted
// field followed by CR LF, offered under the data file's name with the
// rejection suffix.

#include <string>
#include <system_error>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

enum class SaveResult { Written, Kept, Failed };

// Writes `"`, Output_Text, `"`, CR LF at `path` through a temporary file, so
// that a failed write leaves the old file whole. A `"` inside the text would
// end the field early and is written as '. An existing file is replaced
// only when "Overwrite existing file?" is answered Yes. A failed write
// leaves the system's reason in `error`.
SaveResult Save_Output_Text(const DataStore& store, Ui& ui, const std::string& path, std::error_code& error);
SaveResult Save_Output_Text(const DataStore& store, Ui& ui, const std::string& path);

// Save as, once Output_Text holds the report: the save dialog in Data_Dir
// offers "<data file>_<suffix>.txt"; the chosen path goes to Dlg_File.
// Cancel ends silently; a failed write shows "Error occurred while trying to
// save file: " and the path, and the reason on a line of its own.
void save_report_as(DataStore& store, Ui& ui);

}  // namespace tarvik
