#pragma once
// What the U-Pb signal plot draws and how high: the eight isotope columns in
// their drawing order and colours, and the top of its cps axis.

#include <array>

#include "core/plots/axis_levels.h"
#include "core/store/data_store.h"

namespace tarvik {

struct UPbSignalCurve {
    int column;         // 0 when the isotope is absent: a run of zeros
    int colour_number;  // of the 16-colour palette
};

// Hg in use, mass 204, Pb206, Pb207, Pb208, Th232, U235, U238; each later
// curve drawn over the earlier ones. The Hg curve reads its column only
// while a mercury isotope (mass 198 to 202) is in use.
std::array<UPbSignalCurve, 8> upb_signal_curves(const DataStore& store);

// The largest count of the eight columns over every slice, at least 1.
double largest_upb_count(const DataStore& store);

// The axis of a drawing: the largest count, or a requested top above 0 once;
// the request is emptied either way. A linear axis rounds its top (one that
// cannot be rounded stays as it is, without grid steps) and sets Grid_Step1;
// a logarithmic one keeps the top unrounded. YMax_Pict1 gets the top.
AxisScale scale_upb_signal_axis(DataStore& store, bool linear);

}  // namespace tarvik
