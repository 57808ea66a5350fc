#pragma once
// What the U-Pb ratio plot works out before it draws, without a window: its
// own scale of each series over the selection, the segments of the curves,
// the zero time of the regression lines and whether a drawing runs to its end.

#include <optional>
#include <vector>

#include "core/store/data_store.h"
#include "core/upb/ratio_series.h"

namespace tarvik {

// How the plot shows a series: its centre line at `centre` of the height,
// its colour (none: the picture's drawing colour), and the regression tick
// and bar, in twips left of the start of ablation.
struct RatioPlotStyle {
    RatioSeries id;
    double centre;
    std::optional<int> palette;
    double tick_from, tick_to;
    double bar;
};

inline constexpr RatioPlotStyle kRatioPlotStyles[] = {
    {RatioSeries::S68, 0.25, std::nullopt, 200, 100, 150},
    {RatioSeries::S75, 0.38, 12, 300, 200, 250},
    {RatioSeries::S82, 0.5, 10, 200, 100, 150},
    {RatioSeries::SUTh, 0.62, 1, 300, 200, 250},
    {RatioSeries::S76, 0.75, 13, 200, 100, 150},
};

inline const RatioPlotStyle& ratio_plot_style(RatioSeries id) { return kRatioPlotStyles[static_cast<int>(id)]; }

// The plot's own scale of a series: the mean of its quotients over the
// selection (slices whose two values are both non-zero, flags not looked at)
// and their spread, divided by Sel_Count - 1. None for an absent series, one
// without a quotient or with a spread of 0: the plot draws nothing of it.
struct RatioCurveScale {
    double centre_value;
    double spread;
};
std::optional<RatioCurveScale> ratio_curve_scale(const DataStore& store, const SeriesInfo& series);

// The curves need a selection of more than three slices that ends more than
// two slices after the start of ablation; a selection with neither bound set
// passes, as does an unset end.
bool ratio_curves_wanted(const DataStore& store);

// A drawing that wants curves while a bound of either interval is unset
// stops there, before it takes the load as drawn (Fresh_Load stays).
bool ratio_plot_stops_early(const DataStore& store);

// One segment of a curve, from slice t1 with value v1 to slice t2 with v2.
struct RatioSegment {
    double t1, v1, t2, v2;
};

// The segments of a series for the bin width (slices per point). Width 1:
// slice to slice over all the data, where the four values at both ends
// exceed 0.01. Wider: slice to slice up to Sel_Start (above 0.01), then the
// means of consecutive bins of the selection (the four values where two bins
// meet above 0; a bin reads no slice past the data and no quotient with a
// denominator of 0, and an empty bin is not joined), then slice to slice from
// Sel_End to the end (above 0). Below 1: none.
std::vector<RatioSegment> ratio_curve_segments(const DataStore& store, const SeriesInfo& series, int bin_width);

// The slice at which the regression lines start: Sel_Start for setTzero 0
// (and any value outside 0..2), Beam_Start for 1, Beam_Start + setDelay for 2.
double regression_start_slice(const DataStore& store);

}  // namespace tarvik
