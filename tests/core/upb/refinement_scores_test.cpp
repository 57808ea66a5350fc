#include "core/upb/refinement_scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/upb/series_moments.h"

namespace tarvik {
namespace {

// Two ratio series with counting-like scatter, a wild slice every 13th and
// a rejected one every 7th, from a fixed seed.
std::unique_ptr<DataStore> scattered_series() {
    auto store = std::make_unique<DataStore>();
    std::uint64_t state = 41;
    const auto noise = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
    };
    for (int t = 1; t <= 200; ++t) {
        store->Ratio_68[t] = 0.18 * (1.0 + 0.05 * noise() + (t % 13 == 0 ? 0.3 : 0.0));
        store->Ratio_75[t] = 1.86 * (1.0 + 0.08 * noise());
        store->Outlier_Flag[t] = t % 7 == 0 ? 1 : 0;
    }
    return store;
}

std::span<const double> slices(const SliceArray<double>& values, const SliceRange& r) {
    return std::span<const double>(values).subspan(static_cast<std::size_t>(r.first), static_cast<std::size_t>(r.count()));
}
std::span<const int> flags(const DataStore& s, const SliceRange& r) {
    return std::span<const int>(s.Outlier_Flag).subspan(static_cast<std::size_t>(r.first), static_cast<std::size_t>(r.count()));
}

// The criteria worked out one interval at a time: the statistics' kept
// moments and skewness; for "RMS" the squared gaps of all its values in
// ascending order against the normal distribution with the kept mean and s.d.
std::optional<double> one_at_a_time(const DataStore& s, const SliceArray<double>& values, const SliceRange& r,
                                    bool skewness) {
    if (r.count() < (skewness ? 3 : 2)) return std::nullopt;
    const SeriesMoments m = kept_moments(slices(values, r), flags(s, r));
    if (!m.sd || !(*m.sd > 0.0)) return std::nullopt;
    if (skewness) return kept_skewness(slices(values, r), flags(s, r), m);
    std::vector<double> x(slices(values, r).begin(), slices(values, r).end());
    std::sort(x.begin(), x.end());
    double sum = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double z = (x[k] - *m.mean) / *m.sd;
        const double gap = static_cast<double>(k + 1) / r.count() - approximate_normal_cdf(z);
        sum += gap * gap;
    }
    return sum;
}

// Groups whose last slices step by one, jump, repeat, hold one candidate, or
// begin with too short a one.
const std::vector<std::vector<SliceRange>> kGroups = {
    {{20, 150}, {20, 151}, {20, 152}, {20, 153}, {20, 154}, {20, 155}, {20, 156}, {20, 157}},
    {{10, 60}, {10, 90}, {10, 90}, {10, 190}},
    {{100, 101}},
    {{50, 51}, {50, 52}, {50, 53}, {50, 180}},
};

TEST(CandidateScores, CandidatesScoredTogetherEqualTheStatisticsOneAtATimeBitForBit) {
    const auto store = scattered_series();
    const SliceRange reach{10, 190};
    for (const bool skewness : {false, true}) {
        const CandidateScores scores(*store, series_info(RatioSeries::S68), series_info(RatioSeries::S75), reach,
                                     skewness);
        CandidateScores::Scratch scratch;
        for (const auto& group : kGroups) {
            std::vector<std::optional<Criteria>> criteria(group.size());
            scores.score(group, {}, scratch, criteria);
            for (std::size_t j = 0; j < group.size(); ++j) {
                SCOPED_TRACE(std::to_string(group[j].first) + "-" + std::to_string(group[j].last) +
                             (skewness ? " skewness" : " RMS"));
                const auto first = one_at_a_time(*store, store->Ratio_68, group[j], skewness);
                const auto second = one_at_a_time(*store, store->Ratio_75, group[j], skewness);
                ASSERT_EQ(criteria[j].has_value(), first.has_value() && second.has_value());
                if (!criteria[j]) continue;
                EXPECT_EQ(criteria[j]->first, *first);
                EXPECT_EQ(criteria[j]->second, *second);
            }
        }
    }
}

// A bound taken from one candidate's criteria: candidates past it score
// +infinity in that series, the rest their whole sums; with a NaN among a
// series' values in the reach none of its sums stops, as a whole sum over
// the NaN would be undefined.
TEST(CandidateScores, RmsPastItsBoundScoresInfinityAndTheRestStaysWhole) {
    for (const bool with_nan : {false, true}) {
        SCOPED_TRACE(with_nan ? "a NaN in the first series" : "finite values");
        const auto store = scattered_series();
        if (with_nan) store->Ratio_68[195] = std::nan("");
        const SliceRange reach{10, 199};
        const CandidateScores scores(*store, series_info(RatioSeries::S68), series_info(RatioSeries::S75), reach,
                                     false);
        CandidateScores::Scratch scratch;
        const auto& group = kGroups[0];
        std::vector<std::optional<Criteria>> whole(group.size()), bounded(group.size());
        scores.score(group, {}, scratch, whole);
        const CriteriaBounds bounds{whole[3]->first, whole[5]->second};
        scores.score(group, bounds, scratch, bounded);
        int stopped = 0;
        for (std::size_t j = 0; j < group.size(); ++j) {
            SCOPED_TRACE(group[j].last);
            ASSERT_TRUE(whole[j] && bounded[j]);
            const auto expect = [&](double bounded_value, double whole_value, double bound, bool may_stop) {
                if (may_stop && whole_value > bound) {
                    EXPECT_EQ(bounded_value, HUGE_VAL);
                    ++stopped;
                } else {
                    EXPECT_EQ(bounded_value, whole_value);
                }
            };
            expect(bounded[j]->first, whole[j]->first, bounds.first, !with_nan);
            expect(bounded[j]->second, whole[j]->second, bounds.second, true);
        }
        EXPECT_GE(stopped, with_nan ? 1 : 2) << "the fixture has candidates past the bounds";
    }
}

}  // namespace
}  // namespace tarvik
