/*
 * Quotient binds the store to the two columns a series names and reads net counts slice by slice.
 * ratio_curve_scale takes the mean and spread of the quotients over the selection.
 * ratio_curve_segments joins raw slices outside the selection and bin means inside it.
 * ratio_plot_stops_early combines ratio_curves_wanted with intervals_marked.
 */
#include "core/plots/upb_ratio_curves.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// Holds a reference to the store, so a Quotient must not outlive it.
struct Quotient {
    const DataStore& store;
    int numerator, denominator;

    double num(int t) const { return store.Net_Counts(t, numerator); }
    double den(int t) const { return store.Net_Counts(t, denominator); }
    // There is no zero check here: callers either skip a denominator of 0 or pass joins with a
    // threshold of at least 0, which needs a denominator above 0.
    double at(int t) const { return num(t) / den(t); }
    // The four values of the segment that ends at t all exceed the threshold.
    bool joins(int t, double threshold) const {
        return num(t - 1) > threshold && den(t - 1) > threshold && num(t) > threshold && den(t) > threshold;
    }
    // The mean of the quotients of slices first..last within the data that
    // have a denominator; none for an empty bin.
    std::optional<double> bin_mean(int first, int last) const {
        double sum = 0.0;
        int count = 0;
        // Clamped to 1..Num_Slices, so a bin at the end of the selection reads no slice past the
        // data.
        for (int t = std::max(first, 1); t <= std::min(last, store.Num_Slices); ++t) {
            if (den(t) == 0.0) continue;
            sum += at(t);
            ++count;
        }
        if (count == 0) return std::nullopt;
        return sum / count;
    }
};

Quotient quotient_of(const DataStore& store, const SeriesInfo& series) {
    // The series holds pointers to int members of the store, which give the column numbers.
    return {store, store.*series.numerator, store.*series.denominator};
}

void add_raw_segments(std::vector<RatioSegment>& segments, const Quotient& q, int from, int to, double threshold) {
    for (int t = std::max(from, 2); t <= std::min(to, q.store.Num_Slices); ++t) {
        if (q.joins(t, threshold)) segments.push_back({double(t - 1), q.at(t - 1), double(t), q.at(t)});
    }
}

}  // namespace

std::optional<RatioCurveScale> ratio_curve_scale(const DataStore& store, const SeriesInfo& series) {
    const auto selection = selection_range(store);
    if (!series_present(store, series) || !selection || store.Sel_Count < 2) return std::nullopt;
    const Quotient q = quotient_of(store, series);
    // Only slices with both values non-zero enter the mean and the squares, yet the spread below
    // divides by Sel_Count - 1 and not by their count.
    const auto qualifies = [&q](int t) { return q.num(t) != 0.0 && q.den(t) != 0.0; };
    double sum = 0.0;
    int count = 0;
    for (int t = selection->first; t <= selection->last; ++t) {
        if (!qualifies(t)) continue;
        sum += q.at(t);
        ++count;
    }
    if (count == 0) return std::nullopt;
    const double mean = sum / count;
    double squares = 0.0;
    for (int t = selection->first; t <= selection->last; ++t) {
        if (qualifies(t)) squares += (q.at(t) - mean) * (q.at(t) - mean);
    }
    // Quotients 2 and 4 with Sel_Count 3 give mean 3, squares 2 and spread sqrt(2 / 2) = 1.
    const double spread = std::sqrt(squares / (store.Sel_Count - 1));
    // !(spread > 0) catches both 0 and NaN.
    if (!(spread > 0.0) || !std::isfinite(spread) || !std::isfinite(mean)) return std::nullopt;
    return RatioCurveScale{mean, spread};
}

bool ratio_curves_wanted(const DataStore& store) {
    // Sel_Count 3 with either bound set fails this test.
    const bool count_passes = (!store.Sel_Start && !store.Sel_End) || store.Sel_Count > 3;
    // Sel_End 12 with Beam_Start 10 fails, since 12 is not above 12.
    const bool end_passes = !store.Sel_End || *store.Sel_End > store.Beam_Start + 2;
    return count_passes && end_passes;
}

bool ratio_plot_stops_early(const DataStore& store) { return ratio_curves_wanted(store) && !intervals_marked(store); }

std::vector<RatioSegment> ratio_curve_segments(const DataStore& store, const SeriesInfo& series, int bin_width) {
    std::vector<RatioSegment> segments;
    if (!series_present(store, series) || bin_width < 1) return segments;
    const Quotient q = quotient_of(store, series);
    const int n = store.Num_Slices;
    // A width above 1 needs both bounds; without them it yields no segments at all.
    if (bin_width == 1 || !store.Sel_Start || !store.Sel_End) {
        if (bin_width == 1) add_raw_segments(segments, q, 2, n, 0.01);
        return segments;
    }
    const int first = *store.Sel_Start, last = *store.Sel_End;
    // Raw segments run up to Sel_Start inclusive, with the 0.01 threshold.
    add_raw_segments(segments, q, 2, first, 0.01);
    // Each t is a bin boundary: first 10 and width 5 give t = 15, 20, ..., joining the mean of
    // 10..14 at slice 10 with that of 15..19 at slice 15, provided slices 14 and 15 pass joins.
    for (int t = first + bin_width; t <= std::min(last, n); t += bin_width) {
        if (!q.joins(t, 0.0)) continue;
        const auto before = q.bin_mean(t - bin_width, t - 1);
        const auto after = q.bin_mean(t, t + bin_width - 1);
        if (before && after) segments.push_back({double(t - bin_width), *before, double(t), *after});
    }
    // The first raw segment here joins last - 1 to last; from there on any value above 0 joins.
    add_raw_segments(segments, q, last, n, 0.0);
    return segments;
}

double regression_start_slice(const DataStore& store) {
    const double tzero = store.setTzero.num();
    // The setting is compared exactly; any other value falls back to Sel_Start, or 0 while it is
    // unset.
    if (tzero == 1.0) return store.Beam_Start;
    if (tzero == 2.0) return store.Beam_Start + store.setDelay.num();
    return store.Sel_Start.value_or(0);
}

}  // namespace tarvik
