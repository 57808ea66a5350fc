/*
 * Reads the store's mode setting and reference values to pick what the result plot divides, the
 * per-column concentration factors and the columns of each ratio pair.
 */
#include "core/plots/result_ratios.h"

namespace tarvik {

ResultPlotMode result_plot_mode(const DataStore& store) {
    // The mode is compared exactly, so any other number, a fractional one too, gives None.
    const double mode = store.setRatio_ppmIS.num();
    if (mode == 0.0) return ResultPlotMode::StandardRatios;
    if (mode == 1.0) return ResultPlotMode::Concentrations;
    if (mode == 2.0) return ResultPlotMode::PairRatios;
    return ResultPlotMode::None;
}

std::optional<ConcentrationFactor> concentration_factor(const DataStore& store, int column) {
    const double stm = store.Iso_Stm_Val[column].value_or(0.0);
    const double stc = store.Iso_Stc_Conc[column].value_or(0.0);
    const int is = store.Iso_IS[column];
    // `is` is checked to lie in 1..kMaxIso before it indexes the columns; the negated comparisons
    // also reject NaN.
    if (!(stm > 0.0 && stc > 0.0) || is < 1 || is > kMaxIso) return std::nullopt;
    const double stc_is = store.Iso_Stc_Conc[is].value_or(0.0);
    if (!(stc_is > 0.0)) return std::nullopt;
    return ConcentrationFactor{stc / stm, store.Iso_IS_Conc[column] * store.Iso_Stm_Val[is].value_or(0.0) / stc_is};
}

std::optional<RatioPair> ratio_pair(const DataStore& store, int pair) {
    // Pairs are stored side by side: pair 1 at entries 0 and 1, pair 2 at 2 and 3.
    const int numerator = store.Ratio_Pos[static_cast<std::size_t>(2 * pair - 2)];
    const int denominator = store.Ratio_Pos[static_cast<std::size_t>(2 * pair - 1)];
    if (numerator < 1 || denominator < 1) return std::nullopt;
    return RatioPair{numerator, denominator};
}

}  // namespace tarvik
