#pragma once
// What a new data file ends of the U-Pb results.

#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

// A new load number, so the statistics of the earlier data are no longer
// current; no extremes, so the concordia waits for the new data's; no
// refinement result pending and the search's state cleared.
void Reset_UPb_Results(DataStore& store);

// The labels the statistics write, emptied for a new file whose intervals
// are not kept: nothing of the former file's results stays on screen.
void clear_upb_result_labels(UPbView& view);

}  // namespace tarvik
