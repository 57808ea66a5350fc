#pragma once
// The ratio statistics of the selected slices in the U-Pb road: per-slice
// ratios, their means, standard deviations and errors over the kept slices,
// medians and extremes over all slices, skewness, average count rates,
// detection-limit and error factors, the apparent ages and the concordance.

#include "core/base/ui.h"
#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/ratio_series.h"
#include "core/upb/upb_view.h"

namespace tarvik {

inline constexpr const char* kBlankTooShortMessage =
    "The selected blank interval is too short. Select longer blank interval or confirm the former selection by "
    "SHIFT + left and right mouse clicks, please.";
inline constexpr const char* kSelectionTooShortMessage =
    "The selected time interval is too short. Select longer interval or confirm the former selection by left and "
    "right mouse clicks, please.";

// A blank or selection of fewer than two slices (or unset, or outside the
// data) shows its message, changes nothing else and leaves the statistics
// stale; returns false then. Otherwise corrects the signals, fills the ratio
// series and Ratio_Stats, sets Kept_Count to the number of kept slices,
// records the statistics as current and, unless a refinement result is
// pending, writes the result labels and enables the result buttons; draws
// the concordia unless a pending result is not being accepted.
bool calc_express_UP(DataStore& store, UPbView& view, Ui& ui);

// The signal-to-detection-limit factor of a column: its mean net cps over
// the blank mean plus three blank s.d.; none without a blank or limit.
OptDouble detection_factor(const DataStore& store, int column);

// The observed error of a series' two columns over their counting-statistics
// error, from the selection's cps and the dwell times; none for a dwell time
// of 0 or unset, a mean of 0 or a result that is not finite.
OptDouble error_factor(const DataStore& store, const SeriesInfo& series);

// Median_68 .. Median_76: exact medians of every slice of the selection,
// flagged or not; an absent series gives 0.
void median_UP(DataStore& store, const SliceRange& selection);

}  // namespace tarvik
