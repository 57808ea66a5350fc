#include "core/base/stats_helpers.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

std::optional<double> sample_sd(double sum_of_squares, int n) {
    if (n < 2) return std::nullopt;
    return std::sqrt(sum_of_squares / (n - 1));
}

std::optional<double> RunningCorrelation::r() const {
    const double vx = centred_xx(), vy = centred_yy();
    if (!(vx > 0.0) || !(vy > 0.0)) return std::nullopt;
    return centred_xy() / std::sqrt(vx * vy);
}

std::optional<double> median_of(std::span<double> values) {
    if (values.empty()) return std::nullopt;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    // The lower middle value is the largest of the half before it.
    return (*std::max_element(values.begin(), middle) + *middle) / 2.0;
}

}  // namespace tarvik
