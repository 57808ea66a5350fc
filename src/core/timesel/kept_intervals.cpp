#include "core/timesel/kept_intervals.h"

#include "core/calc/blank_stats.h"
#include "core/calc/selection_stats.h"
#include "core/timesel/step2_leaving.h"

namespace tarvik {

void Refresh_Kept_Intervals(DataStore& store, Ui& ui) {
    if (store.Method != 0) return;
    // A blank too short to compute was told of by the load that kept it.
    if (blank_marked_in_data(store) && blank_long_enough(store)) Calc_Blank(store, ui);
    refresh_interval_net_counts(store);
}

}  // namespace tarvik
