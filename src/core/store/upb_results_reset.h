#pragma once
// What a new data file ends of the U-Pb results in the store, before any
// window shows it; the windows' part is in core/upb/.

#include "core/store/data_store.h"

namespace tarvik {

// A new load number, so the statistics of the earlier data are no longer
// current; no extremes, so the concordia waits for the new data's; no
// refinement result pending and the search's state cleared.
void Reset_UPb_Results(DataStore& store);

// The store's part of ending an outlier rejection: Reject_Outliers off,
// Kept_Count = Sel_Count, every flag cleared.
void clear_outlier_rejection(DataStore& store);

}  // namespace tarvik
