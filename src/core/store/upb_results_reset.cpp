/*
 * Clears the U-Pb results held in the store when a new file is loaded, and undoes an outlier
 * rejection on the store's side. Both functions work in place on the one DataStore they are given.
 */
#include "core/store/upb_results_reset.h"

namespace tarvik {

void Reset_UPb_Results(DataStore& store) {
    ++store.Load_Serial;
    store.Stats_Origin.reset();
    for (OptDouble RatioStats::*extreme : {&RatioStats::Max_68, &RatioStats::Max_75, &RatioStats::Max_76,
                                           &RatioStats::Min_68, &RatioStats::Min_75, &RatioStats::Min_76})
        (store.*extreme).reset();
    store.Zizz_Pending = false;
    store.Zizz_Accept = false;
    store.Zizz_Start = store.Zizz_End = 0;
    // Assigning a fresh RefinementState through the base-class reference resets every field the
    // store inherits from it, and leaves the store's other fields alone.
    static_cast<RefinementState&>(store) = RefinementState{};
}

void clear_outlier_rejection(DataStore& store) {
    store.Reject_Outliers = false;
    // With rejection off, every selected slice counts as kept again, in line with the flags
    // cleared below.
    store.Kept_Count = store.Sel_Count;
    store.Outlier_Flag.fill(0);
}

}  // namespace tarvik
