#pragma once
// The look at the concentrations of the selection from the U-Pb window: the
// trace road's chain runs on a copy of the store, so the U-Pb road's
// blank-corrected signals, blank and statistics, which its exports and the
// master file read, are never touched and nothing has to be put back.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Every selected slice accepted, the blank, the selection statistics and the
// concentrations computed on a copy; only the mean concentrations and their
// deviations come back into the store, "---" where none was computed. False
// when a calculation failed (it showed its message): the store is unchanged.
bool Look_At_Concentrations(DataStore& store, Ui& ui);

}  // namespace tarvik
