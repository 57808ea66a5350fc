#pragma once
// Counts per second from the raw table of the loaded data. The raw table is
// kept, so a change of the dwell times (Step 1's OK, a new dwell-time file,
// the dwell-time warning) derives the cps again instead of dividing twice.

#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Dwell(i) := the time of the last dwell-file record named exactly as
// column i, in seconds; unset when no record bears the name.
void Match_Dwell_Times(DataStore& store);

// Counts := Raw_Counts over the loaded table; in mode 0 with data in counts
// (setCPS_IS 0) each column is divided by its dwell time, or by the uniform
// dwell time of the settings (setIS_Dwell, ms) where it has none. A column
// with no dwell time above 0 either way keeps its counts, and one message
// lists such columns.
void Rederive_Cps(DataStore& store, Ui& ui);

}  // namespace tarvik
