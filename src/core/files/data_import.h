#pragma once
// Instrument data files: the CSV, TXT and XL readers, the choice of reader
// by the file's ending, and the reset before a load.
//
// A reader returns true when the whole file held a table; it then has set
// Data_File_Path and Data_File and run the post-load processing. A file that
// gives no isotope name, no time slice or a number a double cannot hold is
// no table; a file larger than a data file can be (file_kinds.h) is refused
// before it is read. A file that another program is writing is read once it has
// stood still, so that the table is that of one version of the file, or the
// load fails ("The file changes while it is read."); the wait goes through
// `ui`. A UTF-8 byte-order mark at its start is no part of it. On false the
// reader has shown its message, which names the path and the reason, and
// the measurement is in the no-data state of Clear_Loaded_Data: callers
// stop. The file is taken by value: callers may pass the store's own
// Data_File_Path, which that state empties.

#include <string>

#include "core/base/file_input.h"
#include "core/store/data_store.h"
#include "core/calc/post_load_windows.h"
#include "core/base/ui.h"

namespace tarvik {

// Resets the per-file arrays over the range of the data loaded before:
// counts and corrected counts to 1, per-slice flags and ratio series to 0,
// isotope names to the empty text; no U-Pb check is passed and no blank
// value counts as noisy.
void Clear_Data_Arrays(DataStore& store);

// The no-data state after a failed load: no isotopes, no slices, no data
// file, no isotope slots or internal-standard columns, and no intervals.
void Clear_Loaded_Data(DataStore& store);

bool Load_Data_CSV(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file);
bool Load_Data_TXT(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file);
bool Load_Data_XL(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file);

// The load road of a file chosen by the user: stores its path and name,
// clears the arrays and picks the reader by the name's last three
// characters ("csv", "txt" or ".xl", any case). Any other ending is a
// failed load with its own message.
bool Load_Data_File(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file);

}  // namespace tarvik
