#pragma once
// "Copy curves" of the trace-element Step 2 window: for every slice of the
// signal interval the quotient of the raw count rates of each preferred
// ratio pair that is switched on and whose two isotopes are data columns.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Output_Text := the table: "time slice" and one "num/den" field per pair
// taken, in pair order; then one line per slice. A quotient without a
// value (a denominator of 0) is written "---".
void Build_Ratio_Curves(DataStore& store);

// Builds the table and puts it on the clipboard.
void Copy_Ratio_Curves(DataStore& store, Ui& ui);

}  // namespace tarvik
