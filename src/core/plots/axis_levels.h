#pragma once
// The axis tops of the trace-element Step 2 plots: the signal axis from the
// largest count shown, the result axis from the level of the ratios or
// concentrations, each rounded to a round value for its labels and grid.

#include "core/plots/result_ratios.h"
#include "core/store/data_store.h"

namespace tarvik {

// The largest count of the shown isotopes (Iso_Show of the first 50 columns)
// over every slice; 0 when nothing is shown.
double largest_shown_count(const DataStore& store);

// The level of the result axis before its headroom:
// - without a signal interval, the largest ratio at the middle slice;
// - with a signal interval whose blank is ready (a blank file, or both blank
//   bounds while a data file is processed), the largest mean of the
//   blank-corrected ratios over the interval (modes 0 and 1; columns without
//   a blank value are left out) or the largest pair ratio (mode 2);
// - otherwise 0.
// Mode 1 turns ratios into concentrations where the reference values allow.
double result_axis_level(const DataStore& store);

struct AxisScale {
    double unrounded = 0.0;  // the measured or requested top
    double top = 0.0;        // rounded; the unrounded top when it cannot be rounded
    double mantissa = 0.0;   // grid steps up to the top; 0 when not rounded
};

// A requested top above 0 serves one redraw and is then cleared; otherwise
// the measured top is taken and any other request stays.
double take_requested_top(OptDouble& request, double measured);

// The top rounded by Nice_Scale; a top that cannot be rounded (10^10 or
// more) stays as it is, with no grid steps.
AxisScale round_axis_top(double unrounded);

// The signal axis of a redraw: a requested top above 0 once (the request is
// then cleared), else the largest count shown; rounded. Sets Grid_Step1,
// YMax_Full1 when Rescale_Pict1 asks for it, and YMax_Pict1 to the top the
// curves map with: the top itself on a linear axis, its natural logarithm on
// a logarithmic one (ln 10 for a top of 1 cps or less, which has no decade).
AxisScale scale_signal_axis(DataStore& store);

// The result axis of a redraw: 1.5 times the level, or a requested top above
// 0 once; 0.0001 for a top of 0; rounded. Sets Grid_Step2, YMax_Pict2 and,
// when Rescale_Pict2 asks for it, YMax_Full2.
AxisScale scale_result_axis(DataStore& store);

// What a redraw does with the requested tops of both axes without drawing:
// each request above 0 is used up.
void Spend_Axis_Requests(DataStore& store);

// The decades 10, 100, ... 10^n that a logarithmic axis with this rounded top
// marks: n is the number of digits of the top's whole part less one.
int decade_count(double top);

// The format of the result axis labels: whole numbers for concentrations,
// more decimals for smaller tops otherwise.
const char* result_label_format(double top, ResultPlotMode mode);

// The half-top label shows only for these mantissas: 1, 2, 4, 6, 8, 10.
bool labels_half_top(double mantissa);

}  // namespace tarvik
