/*
 * Runs the U-Pb calculation steps in order. It stops early when the intervals are not marked or
 * the ratio statistics are refused.
 */
#include "core/upb/upb_chain.h"

#include "core/calc/calc_inputs.h"
#include "core/upb/beam_start.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/lin_regr_up.h"
#include "core/upb/out_liers.h"

namespace tarvik {

bool Run_UPb_Chain(DataStore& store, UPbView& view, Ui& ui) {
    if (!intervals_marked(store)) return false;
    // A Beam_Start of 0 counts as unset, so the search runs only then.
    if (store.Beam_Start == 0) Search_BeamStart(store);
    if (!calc_express_UP(store, view, ui)) return false;
    Lin_Regr_UP(store, view, ui);
    Out_Liers(store, view);
    return true;
}

}  // namespace tarvik
