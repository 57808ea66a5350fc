/*
 * Maps setErr to an error kind and scales a standard deviation into the displayed error. Also
 * fills each ratio series from Net_Counts and counts the unflagged slices of a range, which is
 * what the statistics and regressions take.
 */
#include "core/upb/ratio_series.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

std::optional<ErrorKind> error_kind(const DataStore& store) {
    const double kind = store.setErr.num();
    if (kind == 0.0) return ErrorKind::SD;
    if (kind == 1.0) return ErrorKind::RelativeSD;
    if (kind == 2.0) return ErrorKind::SE;
    if (kind == 3.0) return ErrorKind::RelativeSE;
    return std::nullopt;
}

OptDouble displayed_error(ErrorKind kind, double times, const OptDouble& sd, const OptDouble& reference, int kept) {
    if (!sd) return std::nullopt;
    // E.g. RelativeSE with sd 0.002, times 2, reference 0.1 and 5 kept slices: 0.004 / 0.1 × 100 =
    // 4, then 4 / sqrt(4) = 2.
    double error = *sd * times;
    if (kind == ErrorKind::RelativeSD || kind == ErrorKind::RelativeSE) {
        if (!reference || *reference == 0.0) return std::nullopt;
        error = error / *reference * 100.0;
    }
    if (kind == ErrorKind::SE || kind == ErrorKind::RelativeSE) {
        // The n - 1 divisor needs at least two kept slices; fewer give none rather than a division
        // by zero.
        if (kept < 2) return std::nullopt;
        error /= std::sqrt(static_cast<double>(kept - 1));
    }
    if (!std::isfinite(error)) return std::nullopt;
    return error;
}

void fill_ratios(DataStore& store, const SliceRange& slices) {
    for (const SeriesInfo& series : kSeriesTable) {
        SliceArray<double>& values = store.*series.values;
        if (!series_present(store, series)) {
            // An absent series is set to 0 only over the given range; slices outside it keep their
            // values.
            std::fill(values.begin() + slices.first, values.begin() + slices.last + 1, 0.0);
            continue;
        }
        const int num = store.*series.numerator, den = store.*series.denominator;
        for (int t = slices.first; t <= slices.last; ++t)
            values[t] = store.Net_Counts(t, num) / store.Net_Counts(t, den);
    }
}

std::optional<SliceRange> statistics_range(const DataStore& store) {
    const auto range = selection_range(store);
    // A selection of one slice gives none, as does an unset one.
    if (!range || range->count() < 2) return std::nullopt;
    return range;
}

int kept_slices(const DataStore& store, const SliceRange& range) {
    int kept = 0;
    for (int t = range.first; t <= range.last; ++t)
        if (store.Outlier_Flag[t] < 1) ++kept;
    return kept;
}

}  // namespace tarvik
