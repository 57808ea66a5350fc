#pragma once
// What the result plot of the trace-element Step 2 window divides: signals
// by their internal standard, turned into concentrations in one mode, or
// the chosen isotope pairs.

#include <optional>

#include "core/store/data_store.h"

namespace tarvik {

// The result plot by setRatio_ppmIS.
enum class ResultPlotMode { StandardRatios = 0, Concentrations = 1, PairRatios = 2, None };
ResultPlotMode result_plot_mode(const DataStore& store);

// The trace-element Step 2 window writes this into the internal-standard
// columns in place of every count of 0 when it loads: a slice without
// internal-standard signal.
inline constexpr double kNoStandardSignal = 1e-7;

// An internal-standard count that a ratio may divide by.
inline bool is_standard_signal(double count) { return count > 0.0 && count != kNoStandardSignal; }

// Turns a ratio of column k to its internal standard into a concentration
// in ppm, with the reference values of both.
struct ConcentrationFactor {
    double standard;  // Iso_Stc_Conc(k) / Iso_Stm_Val(k)
    double internal;  // Iso_IS_Conc(k) * Iso_Stm_Val(is) / Iso_Stc_Conc(is)
    double apply(double ratio) const { return ratio * standard * internal; }
};

// None when column k has no measured and certified value above 0, or its
// internal standard no certified value above 0: the column then stays a ratio.
std::optional<ConcentrationFactor> concentration_factor(const DataStore& store, int column);

// The two data columns of ratio pair p (1..6); none unless both are set.
struct RatioPair {
    int numerator;
    int denominator;
};
std::optional<RatioPair> ratio_pair(const DataStore& store, int pair);

}  // namespace tarvik
