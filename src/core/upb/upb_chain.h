#pragma once
// The calculations the U-Pb ratio plot runs before it draws.

#include "core/base/ui.h"
#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

// While all four interval bounds are set: the start of ablation (while none
// is set), the ratio statistics, the regression and the outlier test, in
// this order. A refused statistics run stops there, so the regression and
// the test never work on an earlier selection's ratios. Returns whether the
// statistics were computed. The caller skips it on the first drawing after a load.
bool Run_UPb_Chain(DataStore& store, UPbView& view, Ui& ui);

}  // namespace tarvik
