/*
 * Computes the mean, sample s.d. and skewness of a series' kept values, those whose flag is below
 * 1. kept_moments and kept_skewness sum over whole spans, and the other three functions turn sums
 * that callers build into the same results. Any value that cannot be computed or is not finite
 * stays unset.
 */
#include "core/upb/series_moments.h"

#include <cmath>

#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

bool skewness_defined(const SeriesMoments& moments) {
    // The skewness formula divides by (n - 1)(n - 2) s^3, so it needs at least 3 kept values and a
    // positive s.d.
    return moments.kept >= 3 && moments.sd && *moments.sd > 0.0;
}

}  // namespace

SeriesMoments moments_from_sum(double sum, int kept) {
    SeriesMoments moments;
    moments.kept = kept;
    const double mean = kept == 0 ? 0.0 : sum / kept;
    // No kept values, or a sum that overflows to infinity or is NaN, leaves the mean unset.
    if (kept != 0 && std::isfinite(mean)) moments.mean = mean;
    return moments;
}

void set_sd_from_squares(SeriesMoments& moments, double squares) {
    const auto sd = sample_sd(squares, moments.kept);
    if (sd && std::isfinite(*sd)) moments.sd = sd;
}

std::optional<double> skewness_from_cubes(const SeriesMoments& moments, double cubes) {
    if (!skewness_defined(moments)) return std::nullopt;
    const double n = moments.kept;
    const double s = *moments.sd;
    // For example, n = 3, cubes = 2, s = 1: 3 * 2 / (2 * 1 * 1) = 3.
    const double skew = n * cubes / ((n - 1.0) * (n - 2.0) * s * s * s);
    if (!std::isfinite(skew)) return std::nullopt;
    return skew;
}

SeriesMoments kept_moments(std::span<const double> values, std::span<const int> flags) {
    double sum = 0.0;
    int kept = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // flags is read at each index of values, so it must be at least as long.
        if (flags[k] >= 1) continue;
        sum += values[k];
        ++kept;
    }
    SeriesMoments moments = moments_from_sum(sum, kept);
    // Without a mean the s.d. stays unset as well.
    if (!moments.mean) return moments;
    double squares = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (flags[k] >= 1) continue;
        const double d = values[k] - *moments.mean;
        squares += d * d;
    }
    set_sd_from_squares(moments, squares);
    return moments;
}

std::optional<double> kept_skewness(std::span<const double> values, std::span<const int> flags,
                                    const SeriesMoments& moments) {
    if (!skewness_defined(moments)) return std::nullopt;
    double cubes = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (flags[k] >= 1) continue;
        const double d = values[k] - *moments.mean;
        cubes += d * d * d;
    }
    return skewness_from_cubes(moments, cubes);
}

}  // namespace tarvik
