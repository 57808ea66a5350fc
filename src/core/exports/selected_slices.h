#pragma once
// "Copy selected time slices": the signal interval slice by slice, with the
// blank-corrected count rates of every isotope column, the outlier marks
// and the five per-slice U-Pb ratios, as a table for a spreadsheet.

#include "core/base/local_time.h"
#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

inline constexpr const char* kSelectedSlicesTitle =
    "* * * * *  TarvAGE  -  Export of processed Laser-ICP-MS U/Pb data  (table contains only the selected time "
    "slices)";

// Output_Text := the table, dated `today`: from its seventh line on, column
// 4 onwards holds one slice each of Sel_Start..Sel_End. Outlier slices keep
// their values and are marked "rejected".
void Build_Selected_Slices(DataStore& store, const LocalTime& today);

// cmdCopySel of both Step 2 windows: statistics that are not those of the
// current selection and data are refused with kStaleResultsMessage and
// nothing is built; otherwise the table goes to the clipboard.
bool Copy_Selected_Slices(DataStore& store, Ui& ui);

}  // namespace tarvik
