#pragma once
// The look at the concentrations of the selection from the U-Pb window: the
// trace road's chain runs on the store's measurement, read in place, and
// writes into a record of the look's own, so the U-Pb road's blank-corrected
// signals, blank and statistics, which its exports and the master file
// read, are never touched and nothing has to be put back.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Every selected slice accepted; the internal standards of Step 1 found by
// their names among the loaded columns and the reference values lined up
// with them by name, never by the columns of the file that Step 1 matched;
// then the blank, the selection statistics and the concentrations. Only the
// mean concentrations and their deviations come into the store, "---" where
// none was computed, as for every column whose internal standard the data
// lack. False when a calculation failed (it showed its message): the store
// is unchanged.
bool Look_At_Concentrations(DataStore& store, Ui& ui);

}  // namespace tarvik
