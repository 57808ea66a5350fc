#pragma once
// What a new data file ends of the U-Pb window: the labels of its results
// (the store's part: core/store/upb_results_reset.h).

#include "core/upb/upb_view.h"

namespace tarvik {

// The labels the statistics write, emptied for a new file whose intervals
// are not kept: nothing of the former file's results stays on screen.
void clear_upb_result_labels(UPbView& view);

}  // namespace tarvik
