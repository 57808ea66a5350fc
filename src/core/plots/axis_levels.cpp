/*
 * Computes the tops of the two Step 2 plot axes from the store and writes them back into it.
 * scale_signal_axis and scale_result_axis each take a pending request or a measured level, round
 * it with round_axis_top, and store the grid step and tops. result_axis_level chooses between a
 * middle-slice level and an interval level according to which bounds are set. The remaining
 * functions turn a rounded top into label decisions.
 */
#include "core/plots/axis_levels.h"

#include <algorithm>
#include <cmath>

#include "core/plots/nice_scale.h"

namespace tarvik {

namespace {

int shown_columns(const DataStore& store) { return std::clamp(store.Num_Iso, 0, kMaxShownIso); }

bool has_column(int column) { return column >= 1 && column <= kMaxIso; }

// The ratio itself, or in mode 1 the concentration where the column has its reference values.
double level_of(const DataStore& store, int column, double ratio, ResultPlotMode mode) {
    if (mode != ResultPlotMode::Concentrations) return ratio;
    const auto factor = concentration_factor(store, column);
    // A column without a factor keeps its plain ratio, even in concentration mode.
    return factor ? factor->apply(ratio) : ratio;
}

double middle_slice_level(const DataStore& store, ResultPlotMode mode) {
    // The middle slice rounds half up: 7 slices give slice 4, 8 give 4 (the floor of 4.5), 9 give
    // 5; with no slices m is 0 and the level is 0.
    const int m = static_cast<int>(std::floor(store.Num_Slices / 2.0 + 0.5));
    if (m < 1 || m > kMaxSlices) return 0.0;
    double level = 0.0;
    if (mode == ResultPlotMode::StandardRatios || mode == ResultPlotMode::Concentrations) {
        for (int i = 1; i <= shown_columns(store); ++i) {
            const int is = store.Iso_IS[i];
            if (!store.Iso_Show[i] || !has_column(is)) continue;
            // The stand-in of the load is no signal: a ratio to it would be 10^7 times the counts.
            if (!is_standard_signal(store.Counts(m, is))) continue;
            level = std::max(level, level_of(store, i, store.Counts(m, i) / store.Counts(m, is), mode));
        }
    } else if (mode == ResultPlotMode::PairRatios) {
        for (int p = 1; p <= 6; ++p) {
            const auto pair = ratio_pair(store, p);
            if (!pair || !(store.Counts(m, pair->denominator) > 0.0)) continue;
            level = std::max(level, store.Counts(m, pair->numerator) / store.Counts(m, pair->denominator));
        }
    }
    return level;
}

double interval_level(const DataStore& store, ResultPlotMode mode) {
    const int first = std::max(*store.Sel_Start, 1);
    const int last = std::min(*store.Sel_End, store.Num_Slices);
    double level = 0.0;
    if (mode == ResultPlotMode::StandardRatios || mode == ResultPlotMode::Concentrations) {
        // Modes 0 and 1 need a processed data file and at least one selected slice, since the mean
        // below divides by Sel_Count.
        if (store.Process_Data_File != 1 || store.Sel_Count < 1) return 0.0;
        for (int i = 1; i <= shown_columns(store); ++i) {
            const int is = store.Iso_IS[i];
            // Without a blank value the column's Net_Counts are not blank-corrected.
            if (!store.Iso_Show[i] || !has_column(is) || !store.Blank_Mean[i]) continue;
            double sum = 0.0;
            for (int s = first; s <= last; ++s) {
                // A slice whose standard has no positive net count adds nothing to the sum, yet it
                // still counts in the divisor Sel_Count.
                if (store.Net_Counts(s, is) > 0.0) sum += store.Net_Counts(s, i) / store.Net_Counts(s, is);
            }
            level = std::max(level, level_of(store, i, sum / store.Sel_Count, mode));
        }
    } else if (mode == ResultPlotMode::PairRatios) {
        for (int s = first; s <= last; ++s) {
            for (int p = 1; p <= 6; ++p) {
                const auto pair = ratio_pair(store, p);
                // Unlike the middle-slice level, only pairs that setRatioShow shows count here,
                // and only in slices where both isotopes have positive raw and net counts.
                if (!pair || store.setRatioShow[static_cast<std::size_t>(p)].num() != 1) continue;
                const int a = pair->numerator, b = pair->denominator;
                if (store.Net_Counts(s, a) > 0.0 && store.Net_Counts(s, b) > 0.0 && store.Counts(s, a) > 0.0 &&
                    store.Counts(s, b) > 0.0) {
                    level = std::max(level, store.Counts(s, a) / store.Counts(s, b));
                }
            }
        }
    }
    return level;
}

}  // namespace

double take_requested_top(OptDouble& request, double measured) {
    // An unset, zero, negative or NaN request is left as it is, and the measured value is
    // returned.
    if (!request || !(*request > 0.0)) return measured;
    const double requested = *request;
    request.reset();
    return requested;
}

AxisScale round_axis_top(double unrounded) {
    const NiceScale nice = Nice_Scale(unrounded);
    return {unrounded, nice.mantissa == 0.0 ? unrounded : nice.value, nice.mantissa};
}

double largest_shown_count(const DataStore& store) {
    double largest = 0.0;
    for (int i = 1; i <= shown_columns(store); ++i) {
        if (!store.Iso_Show[i]) continue;
        const auto counts = store.Counts.column(i);
        // Slice 0 holds no data and is left out of the maximum.
        for (int s = 1; s <= store.Num_Slices; ++s) largest = std::max(largest, counts[static_cast<std::size_t>(s)]);
    }
    return largest;
}

double result_axis_level(const DataStore& store) {
    const ResultPlotMode mode = result_plot_mode(store);
    // A half-set or unset interval uses the middle slice, which needs no bounds; interval_level
    // dereferences both bounds, so it runs only after this check.
    if (!store.Sel_Start || !store.Sel_End) return middle_slice_level(store, mode);
    const bool blank_ready =
        store.Blank_From_Data == 0 || (store.Process_Data_File == 1 && store.Blank_Start && store.Blank_End);
    return blank_ready ? interval_level(store, mode) : 0.0;
}

void Spend_Axis_Requests(DataStore& store) {
    // Passing 0 as the measured top discards the result; only the clearing of a used request
    // matters here.
    take_requested_top(store.YMax_Inp1, 0.0);
    take_requested_top(store.YMax_Inp2, 0.0);
}

AxisScale scale_signal_axis(DataStore& store) {
    const AxisScale scale = round_axis_top(take_requested_top(store.YMax_Inp1, largest_shown_count(store)));
    store.Grid_Step1 = scale.mantissa;
    if (store.Rescale_Pict1) {
        store.YMax_Full1 = scale.top;
        store.Rescale_Pict1 = false;
    }
    store.YMax_Pict1 = store.Lin_Scale ? scale.top : std::log(scale.top > 1.0 ? scale.top : 10.0);
    return scale;
}

AxisScale scale_result_axis(DataStore& store) {
    double top = take_requested_top(store.YMax_Inp2, result_axis_level(store) * 1.5);
    // A level of 0 (nothing to show, or a blank not ready) becomes 0.0001 so the axis still gets a
    // positive top; a level of 0.8 gives 1.2 before rounding.
    if (top == 0.0) top = 0.0001;
    const AxisScale scale = round_axis_top(top);
    store.Grid_Step2 = scale.mantissa;
    store.YMax_Pict2 = scale.top;
    // Rescale_Pict2 is cleared once used, so YMax_Full2 keeps this top until a rescale is asked
    // for again.
    if (store.Rescale_Pict2) {
        store.YMax_Full2 = scale.top;
        store.Rescale_Pict2 = false;
    }
    return scale;
}

int decade_count(double top) {
    if (!(top >= 1.0)) return 0;
    // The cap keeps the digit loop finite for an infinite top; NaN and tops below 1 have already
    // returned 0. A top of 5000 has 4 digits and marks 3 decades.
    double whole = std::floor(std::min(top, 1e300));
    int digits = 1;
    for (; whole >= 10.0; whole = std::floor(whole / 10.0)) ++digits;
    return digits - 1;
}

const char* result_label_format(double top, ResultPlotMode mode) {
    if (mode == ResultPlotMode::Concentrations) return "0";
    // A top of 0.15 gets three decimals, a top of 1.5 gets one.
    if (top < 0.001) return "0.0000";
    if (top < 0.2) return "0.000";
    if (top < 2) return "0.0";
    return "0";
}

bool labels_half_top(double mantissa) {
    static constexpr double kLabelled[] = {1, 2, 4, 6, 8, 10};
    return std::find(std::begin(kLabelled), std::end(kLabelled), mantissa) != std::end(kLabelled);
}

}  // namespace tarvik
