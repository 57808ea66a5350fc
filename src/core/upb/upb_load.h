#pragma once
// What a new data file ends of the U-Pb results.

#include "core/store/data_store.h"

namespace tarvik {

// A new load number, so the statistics of the earlier data are no longer
// current; no extremes, so the concordia waits for the new data's; no
// refinement result pending and the search's state cleared.
void Reset_UPb_Results(DataStore& store);

}  // namespace tarvik
