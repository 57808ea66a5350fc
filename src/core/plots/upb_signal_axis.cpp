/*
 * Lists the eight isotope columns with their colours, scans their counts for the largest one and
 * turns that, or a one-time request, into the axis top that is written back to the store.
 */
#include "core/plots/upb_signal_axis.h"

#include <algorithm>

namespace tarvik {

std::array<UPbSignalCurve, 8> upb_signal_curves(const DataStore& s) {
    // Outside masses 198..202 the Hg curve gets column 0, which largest_upb_count skips.
    const bool hg_in_use = s.Hgused_Mass >= 198 && s.Hgused_Mass <= 202;
    return {{{hg_in_use ? s.Pos_Hgused : 0, 0},
             {s.Pos_Pb204, 5},
             {s.Pos_Pb206, 6},
             {s.Pos_Pb207, 12},
             {s.Pos_Pb208, 13},
             {s.Pos_Th232, 9},
             {s.Pos_U235, 2},
             {s.Pos_U238, 10}}};
}

double largest_upb_count(const DataStore& store) {
    // Starting at 1 keeps the top at 1 or more even when every count is 0.
    double largest = 1.0;
    for (const UPbSignalCurve& curve : upb_signal_curves(store)) {
        if (curve.column < 1 || curve.column > kMaxIso) continue;
        const auto counts = store.Counts.column(curve.column);
        // The scan stops at kMaxSlices; counts are indexed from slice 1.
        const int last = std::min(store.Num_Slices, kMaxSlices);
        for (int t = 1; t <= last; ++t) largest = std::max(largest, counts[static_cast<std::size_t>(t)]);
    }
    return largest;
}

AxisScale scale_upb_signal_axis(DataStore& store, bool linear) {
    const double top = take_requested_top(store.YMax_Inp1, largest_upb_count(store));
    // The request is reset in every case, so it holds for one drawing only.
    store.YMax_Inp1.reset();
    // A logarithmic axis keeps this: the top unrounded and mantissa 0.
    AxisScale scale{top, top, 0.0};
    if (linear) {
        scale = round_axis_top(top);
        store.Grid_Step1 = scale.mantissa;
    }
    store.YMax_Pict1 = scale.top;
    return scale;
}

}  // namespace tarvik
