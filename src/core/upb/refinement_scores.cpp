#include "core/upb/refinement_scores.h"

#include <algorithm>
#include <utility>

#include "core/upb/series_moments.h"

namespace tarvik {

namespace {

constexpr std::size_t kGroup = CandidateScores::kGroup;
using Lanes = std::array<double, kGroup>;

ReachSeries reach_series(const DataStore& store, const SeriesInfo& info, const SliceRange& reach) {
    const SliceArray<double>& values = store.*info.values;
    ReachSeries series;
    std::vector<std::pair<double, int>> sorted;
    series.kept_before.push_back(0);
    for (int t = reach.first; t <= reach.last; ++t) {
        sorted.emplace_back(values[t], t);
        if (store.Outlier_Flag[t] < 1) series.kept.push_back(values[t]);
        series.kept_before.push_back(series.kept.size());
        series.any_nan = series.any_nan || std::isnan(values[t]);
    }
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [x, t] : sorted) {
        series.ordered.push_back(x);
        series.ordered_slices.push_back(t);
    }
    return series;
}

// The kept moments of a group's candidates, with the sums of cubed
// deviations for the skewness. Each candidate's sums run over its kept
// values in slice order, as kept_moments and kept_skewness run them, so that
// each value equals theirs bit for bit: the sums of the values are one
// running sum, and the candidates' sums of squares and cubes advance side by
// side over the slices they share, which runs them on several at a time.
struct GroupMoments {
    std::array<SeriesMoments, kGroup> moments;
    Lanes cubes{};
};

template <bool kCubes>
void add_deviations(const double* x, std::size_t from, std::size_t to, const Lanes& mean, Lanes& squares,
                    Lanes& cubes) {
    Lanes sq = squares, cu = cubes;
    for (std::size_t k = from; k < to; ++k) {
        for (std::size_t j = 0; j < kGroup; ++j) {
            const double d = x[k] - mean[j];
            sq[j] += d * d;
            if constexpr (kCubes) cu[j] += d * d * d;
        }
    }
    squares = sq;
    cubes = cu;
}

template <bool kCubes>
GroupMoments group_moments(const ReachSeries& series, std::span<const SliceRange> group, int reach_first) {
    const auto kept_start = [&](int slice) {
        const auto at = std::clamp<std::ptrdiff_t>(slice - reach_first, 0,
                                                   static_cast<std::ptrdiff_t>(series.kept_before.size()) - 1);
        return series.kept_before[static_cast<std::size_t>(at)];
    };
    const double* const x = series.kept.data();
    const std::size_t lanes = group.size();
    const std::size_t begin = kept_start(group[0].first);
    std::array<std::size_t, kGroup> end{};
    GroupMoments out;
    Lanes mean{};
    double sum = 0.0;
    std::size_t k = begin;
    for (std::size_t j = 0; j < lanes; ++j) {
        end[j] = std::max(kept_start(group[j].last + 1), begin);
        for (; k < end[j]; ++k) sum += x[k];
        out.moments[j] = moments_from_sum(sum, static_cast<int>(end[j] - begin));
        mean[j] = out.moments[j].mean.value_or(0.0);
    }
    Lanes squares{}, cubes{};
    add_deviations<kCubes>(x, begin, end[0], mean, squares, cubes);
    // The slices past a candidate's last belong to the later ones only.
    for (std::size_t j = 1; j < lanes; ++j)
        for (std::size_t lane = j; lane < lanes; ++lane)
            for (k = end[j - 1]; k < end[j]; ++k) {
                const double d = x[k] - mean[lane];
                squares[lane] += d * d;
                if constexpr (kCubes) cubes[lane] += d * d * d;
            }
    for (std::size_t j = 0; j < lanes; ++j)
        if (out.moments[j].mean) set_sd_from_squares(out.moments[j], squares[j]);
    out.cubes = cubes;
    return out;
}

}  // namespace

CandidateScores::CandidateScores(const DataStore& store, const SeriesInfo& first, const SeriesInfo& second,
                                 const SliceRange& reach, bool skewness)
    : reach_(reach),
      skewness_(skewness),
      first_(reach_series(store, first, reach)),
      second_(reach_series(store, second, reach)) {}

void CandidateScores::score(std::span<const SliceRange> group, const CriteriaBounds& bounds, Scratch& scratch,
                            std::span<std::optional<Criteria>> criteria) const {
    const auto moments = [&](const ReachSeries& series) {
        return skewness_ ? group_moments<true>(series, group, reach_.first)
                         : group_moments<false>(series, group, reach_.first);
    };
    const GroupMoments first = moments(first_), second = moments(second_);
    const auto criterion = [&](const ReachSeries& series, const GroupMoments& m, std::size_t lane,
                               double bound) -> std::optional<double> {
        const SeriesMoments& lane_moments = m.moments[lane];
        if (!lane_moments.sd || !(*lane_moments.sd > 0.0)) return std::nullopt;
        if (skewness_) return skewness_from_cubes(lane_moments, m.cubes[lane]);
        return squared_gaps(series, group[lane], *lane_moments.mean, *lane_moments.sd, bound, scratch);
    };
    for (std::size_t j = 0; j < group.size(); ++j) {
        criteria[j] = std::nullopt;
        if (group[j].count() < (skewness_ ? 3 : 2)) continue;
        const auto a = criterion(first_, first, j, bounds.first);
        if (!a) continue;
        const auto b = criterion(second_, second, j, bounds.second);
        if (!b) continue;
        criteria[j] = Criteria{*a, *b};
    }
}

// The empirical distribution of the candidate's ordered values against the
// normal one with their mean and s.d.: the sum of squared gaps, summed in
// ascending order of the values. The terms are formed block by block: the
// candidate's next values in ascending order, then the arithmetic in loops
// without calls or branches, which the compiler runs on several values at a
// time, and the exponentials in a loop of their own. A sum past `bound` can
// only grow: it stops there with +infinity, unless a NaN among the values
// would leave the whole sum undefined.
std::optional<double> CandidateScores::squared_gaps(const ReachSeries& series, const SliceRange& candidate,
                                                    double mean, double sd, double bound, Scratch& scratch) const {
    if (series.any_nan) bound = HUGE_VAL;
    double* const x = scratch.ordered.data();
    double* const z = scratch.z.data();
    double* const terms = scratch.terms.data();
    const std::size_t reach = series.ordered.size();
    std::size_t j = 0;  // the next value of the reach in ascending order
    const int count = candidate.count();
    const double n = static_cast<double>(count);
    double sum = 0.0;
    for (int start = 0; start < count && j < reach; start += Scratch::kBlock) {
        int length = 0;
        for (; length < Scratch::kBlock && j < reach; ++j) {
            x[length] = series.ordered[j];
            const int slice = series.ordered_slices[j];
            length += slice >= candidate.first && slice <= candidate.last ? 1 : 0;
        }
        for (int k = 0; k < length; ++k) {
            z[k] = (x[k] - mean) / sd;
            terms[k] = -z[k] * z[k] / 2.0;
        }
        for (int k = 0; k < length; ++k) terms[k] = std::exp(terms[k]);
        for (int k = 0; k < length; ++k) {
            const double gap = static_cast<double>(start + k + 1) / n - normal_cdf_from_gauss(z[k], terms[k]);
            terms[k] = gap * gap;
        }
        for (int k = 0; k < length; ++k) sum += terms[k];
        if (sum > bound) return HUGE_VAL;
    }
    if (!std::isfinite(sum)) return std::nullopt;
    return sum;
}

}  // namespace tarvik
