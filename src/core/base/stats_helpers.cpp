#include "core/base/stats_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

namespace {

// The mean of the values of ranks `lower` and `upper` (one rank, or two
// neighbours) counted from 0; the values are reordered.
double middle_of(std::span<double> values, std::size_t lower, std::size_t upper) {
    const auto at_upper = values.begin() + static_cast<std::ptrdiff_t>(upper);
    std::nth_element(values.begin(), at_upper, values.end());
    if (lower == upper) return *at_upper;
    // The lower middle value is the largest of the values before the upper one.
    return (*std::max_element(values.begin(), at_upper) + *at_upper) / 2.0;
}

// A long list is first narrowed to the values between two bounds that a
// sample puts around the middle: a pass without branches costs a fraction of
// the mispredicted comparisons of a selection over the whole list.
constexpr std::size_t kNarrowedFrom = 512;
constexpr std::size_t kSampleSize = 128;
constexpr std::size_t kSampleMargin = 17;  // three standard deviations of the middle rank of the sample

}  // namespace

std::optional<double> median_of(std::span<double> values) {
    if (values.empty()) return std::nullopt;
    std::size_t upper = values.size() / 2;
    std::size_t lower = values.size() % 2 == 1 ? upper : upper - 1;
    while (values.size() >= kNarrowedFrom) {
        const std::size_t n = values.size();
        // Pseudo-random positions: a signal with a period would bias an even spacing.
        std::array<double, kSampleSize> sample;
        std::uint64_t state = 0x9E3779B97F4A7C15ULL;
        for (double& s : sample) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            s = values[(state >> 33) % n];
        }
        const std::size_t low_rank = std::max(lower * kSampleSize / n, kSampleMargin) - kSampleMargin;
        const std::size_t high_rank = std::min(upper * kSampleSize / n + kSampleMargin, kSampleSize - 1);
        std::nth_element(sample.begin(), sample.begin() + low_rank, sample.end());
        const double low = sample[low_rank];
        std::nth_element(sample.begin() + low_rank + 1, sample.begin() + high_rank, sample.end());
        const double high = sample[high_rank];
        // Values within the bounds are swapped to the front, so the list
        // stays whole when the bounds miss the middle.
        std::size_t below = 0, kept = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double x = values[j];
            below += x < low;
            values[j] = values[kept];
            values[kept] = x;
            kept += (x >= low) & (x <= high);
        }
        if (below > lower || below + kept <= upper || kept == n) break;
        values = values.first(kept);
        lower -= below;
        upper -= below;
    }
    return middle_of(values, lower, upper);
}

}  // namespace tarvik
