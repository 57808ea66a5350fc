#pragma once
// Mean, standard deviation and skewness of a ratio series over the kept
// slices (outlier flag below 1), summed slice by slice in slice order. The
// statistics and the refinement search share these, so a candidate's values
// are those the statistics would give for it, bit for bit.

#include <optional>
#include <span>

namespace tarvik {

struct SeriesMoments {
    int kept = 0;
    std::optional<double> mean;  // none without a kept slice
    std::optional<double> sd;    // n - 1 in the divisor; none below two kept slices
};

// `values` and `flags` are the slices of one interval.
SeriesMoments kept_moments(std::span<const double> values, std::span<const int> flags);

// n × Σ(x − mean)³ / ((n − 1)(n − 2) s³) over the kept slices; none below
// three kept slices or for a standard deviation of 0.
std::optional<double> kept_skewness(std::span<const double> values, std::span<const int> flags,
                                    const SeriesMoments& moments);

// The steps of the two above from sums formed elsewhere in the same order:
// the count and mean from the sum of the kept values, the s.d. from the sum
// of their squared deviations from that mean, the skewness from the sum of
// their cubed deviations.
SeriesMoments moments_from_sum(double sum, int kept);
void set_sd_from_squares(SeriesMoments& moments, double squares);
std::optional<double> skewness_from_cubes(const SeriesMoments& moments, double cubes);

}  // namespace tarvik
