#include "core/upb/series_moments.h"

#include <cmath>

#include "core/base/stats_helpers.h"

namespace tarvik {

SeriesMoments kept_moments(std::span<const double> values, std::span<const int> flags) {
    SeriesMoments moments;
    double sum = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (flags[k] >= 1) continue;
        sum += values[k];
        ++moments.kept;
    }
    const double mean = moments.kept == 0 ? 0.0 : sum / moments.kept;
    if (moments.kept == 0 || !std::isfinite(mean)) return moments;
    moments.mean = mean;
    double squares = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (flags[k] >= 1) continue;
        const double d = values[k] - mean;
        squares += d * d;
    }
    const auto sd = sample_sd(squares, moments.kept);
    if (sd && std::isfinite(*sd)) moments.sd = sd;
    return moments;
}

std::optional<double> kept_skewness(std::span<const double> values, std::span<const int> flags,
                                    const SeriesMoments& moments) {
    if (moments.kept < 3 || !moments.sd || !(*moments.sd > 0.0)) return std::nullopt;
    double cubes = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (flags[k] >= 1) continue;
        const double d = values[k] - *moments.mean;
        cubes += d * d * d;
    }
    const double n = moments.kept;
    const double s = *moments.sd;
    const double skew = n * cubes / ((n - 1.0) * (n - 2.0) * s * s * s);
    if (!std::isfinite(skew)) return std::nullopt;
    return skew;
}

}  // namespace tarvik
