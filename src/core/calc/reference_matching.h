#pragma once
// Reference matching between Step 1 and the time selection of the
// trace-element road: the internal standard of every data column, the
// reference values lined up with the data columns, the lists of columns each
// reference file lacks, and the choice of the window that comes next.

#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// The window that follows reference matching. The caller shows it (and then
// unloads its own window), so the order "show the next, unload the current"
// stays with the windows and this choice stays testable without them.
enum class WindowAfterMatching {
    StayInStep1,        // a missing first internal standard was reported; Dwell_Warn_Accepted is True
    DwellWarning,       // frm_Dwell: dwell times are missing while a data file is processed
    MissingIsoWarning,  // frm_MissingIso: columns missing from a reference file or without internal standard
    TimeSelection,      // frm2_Time
    NoWindow,           // a reference file is being made and a reference file lacks columns
};

// Assigns Iso_IS, Iso_IS_Conc and Iso_IS_Err (by mass or by the periodic
// table, internal standards 1..setISnum only; a column that none normalises
// gets 0 and, when a data file is processed, is listed in Missing_In_IS and
// marked missing); unless Dwell_Warn_Accepted is True on entry, lines up the
// composition, measurement and blank tables with the data columns, fills
// Iso_Missing and the Missing_In_* lists and, when a data file is
// processed, reports a first internal standard that a reference file lacks
// (one message, Dwell_Warn_Accepted set True). Then chooses the next window;
// every road but the stop and the dwell warning sets Dwell_Warn_Accepted to
// False.
WindowAfterMatching Match_Ref_Files(DataStore& store, Ui& ui);

// For a look at data that reference matching did not line up: the internal
// standards of Step 1 found by their names among the loaded columns, and the
// internal standard, reference values, blank-file values and missing mark
// of every column, by the same rules but into `columns` and `blank`, with
// no message. Returns the column of internal standard 1, 0 when the data
// lack it.
int Match_Columns_By_Name(const DataStore& store, IsoRef& columns, BlankValues& blank);

}  // namespace tarvik
