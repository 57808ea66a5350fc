#pragma once
// What follows every completed load of a measurement (file or paste): name
// forms, isotope slots or dwell times and cps by mode, the internal-standard
// columns, and whether the intervals of the previous data are kept.

#include "core/store/data_store.h"
#include "core/calc/post_load_windows.h"
#include "core/base/ui.h"

namespace tarvik {

// Called by the readers and the paste after a complete load, and by nothing else.
void Check_Dwell_Isotopes(DataStore& store, Ui& ui, PostLoadWindows& windows);

// Keeps the intervals of the previous data when the new data have as many
// slices (modes 1 and 3: only with setFormer_Sel 1) and recomputes their
// blank; clears them otherwise. The U-Pb results of the earlier data stop
// being current (Reset_UPb_Results); in modes 1 and 3 the U-Pb window shows
// no refinement result. Called by Check_Dwell_Isotopes.
void Reset_UP_Selection(DataStore& store, Ui& ui, PostLoadWindows& windows);

// Signal and blank intervals unset, their plot positions and Kept_Count 0.
void Clear_Intervals(DataStore& store);

}  // namespace tarvik
