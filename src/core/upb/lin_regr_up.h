#pragma once
// The regression of each ratio series against slice number over the kept
// slices, read at the zero time, with the scatter around the line and the
// error of the zero-time value.

#include "core/base/ui.h"
#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

// Nothing below three selected slices. Series whose columns are absent are
// skipped in every pass. A series with fewer than two kept slices is not
// computed (its fields unset, its labels "---"); an undefined r reads "---"
// while slope, intercept and the zero-time value are stored. setTzero 0 (and
// any value outside 0..2) reads the line at Sel_Start, 1 at Beam_Start, 2 at
// Beam_Start + setDelay. A result that is not finite leaves its series not
// computed and shows the failure message once; the other series go on.
void Lin_Regr_UP(DataStore& store, UPbView& view, Ui& ui);

}  // namespace tarvik
