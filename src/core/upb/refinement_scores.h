#pragma once
// The criteria of the selection refinement's candidate intervals, on two
// ratio series over every slice the search can reach: under "RMS" the sum
// of squared gaps between each series' empirical distribution and the
// normal one with its mean and s.d., under "Skewness" its skewness. Each
// value equals, bit for bit, what the statistics' own sums would give.

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/ratio_series.h"

namespace tarvik {

// The normal distribution function by the three-term approximation of
// Abramowitz and Stegun, formula 26.2.16, with 2 pi written as 6.283186,
// from z and exp(-z * z / 2.0). Apart from the exponential it has no call
// and no branch, so that a loop over many values runs it on several at a time.
inline double normal_cdf_from_gauss(double z, double gauss) {
    const double t = 1.0 / (1.0 + 0.33267 * std::fabs(z));
    const double density = gauss / std::sqrt(6.283186);
    const double tail = density * (0.4361836 * t - 0.1201676 * t * t + 0.937298 * t * t * t);
    return z > 0.0 ? 1.0 - tail : tail;
}

inline double approximate_normal_cdf(double z) { return normal_cdf_from_gauss(z, std::exp(-z * z / 2.0)); }

struct Criteria {
    double first = 0.0;   // 206Pb/238U
    double second = 0.0;  // 207Pb/235U or 207Pb/206Pb
};

// Under "RMS", whose criterion is a sum of non-negative terms, a criterion
// that passes its bound stops there and scores +infinity.
struct CriteriaBounds {
    double first = HUGE_VAL;
    double second = HUGE_VAL;
};

// A series over the reach twice: its kept values in slice order, for the
// moments, and all its values in ascending order with the slice of each.
struct ReachSeries {
    std::vector<double> kept;
    std::vector<std::size_t> kept_before;  // per slice from the reach's first on, and one past the last
    std::vector<double> ordered;
    std::vector<int> ordered_slices;
    bool any_nan = false;
};

class CandidateScores {
public:
    // Candidates scored together: they share their first slice, and their
    // last slices do not decrease.
    static constexpr std::size_t kGroup = 8;

    // A scoring thread's own scratch.
    struct Scratch {
        static constexpr int kBlock = 64;
        Scratch() : ordered(kBlock), z(kBlock), terms(kBlock) {}
        std::vector<double> ordered, z, terms;
    };

    CandidateScores(const DataStore& store, const SeriesInfo& first, const SeriesInfo& second,
                    const SliceRange& reach, bool skewness);

    // The criteria of a group of at most kGroup candidates into `criteria`;
    // none for a candidate of one slice, of two under "Skewness", with a s.d.
    // of 0 or an undefined criterion.
    void score(std::span<const SliceRange> group, const CriteriaBounds& bounds, Scratch& scratch,
               std::span<std::optional<Criteria>> criteria) const;

private:
    std::optional<double> squared_gaps(const ReachSeries& series, const SliceRange& candidate, double mean,
                                       double sd, double bound, Scratch& scratch) const;

    const SliceRange reach_;
    const bool skewness_;
    ReachSeries first_, second_;
};

}  // namespace tarvik
