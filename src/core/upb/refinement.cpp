#include "core/upb/refinement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/parallel_blocks.h"
#include "core/calc/upb_corrections.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"
#include "core/upb/series_moments.h"

namespace tarvik {

namespace {

constexpr const char* kMinimumStart = "10000000";

struct Criteria {
    double first = 0.0;   // 206Pb/238U
    double second = 0.0;  // 207Pb/235U or 207Pb/206Pb
};

// A scoring thread's own scratch: a candidate's values in ascending order
// and the terms formed from them, a block at a time.
struct ScoringScratch {
    static constexpr int kBlock = 256;
    explicit ScoringScratch(std::size_t reach) : ordered(reach), z(kBlock), terms(kBlock) {}
    std::vector<double> ordered, z, terms;
};

// A series over the search's reach in ascending order, with the slice of each value.
struct OrderedSeries {
    std::vector<double> values;
    std::vector<int> slices;
};

// The empirical distribution of the candidate's ordered values against the
// normal one with their mean and s.d.: the sum of squared gaps, summed in
// ascending order of the values. The terms are formed block by block: the
// arithmetic in loops without calls or branches, which the compiler runs on
// several values at a time, and the exponentials in a loop of their own.
double squared_gaps(const OrderedSeries& order, const SliceRange& candidate, double mean, double sd, double n,
                    ScoringScratch& scratch) {
    double* const ordered = scratch.ordered.data();
    int count = 0;
    for (std::size_t j = 0; j < order.values.size(); ++j) {
        ordered[count] = order.values[j];
        count += order.slices[j] >= candidate.first && order.slices[j] <= candidate.last ? 1 : 0;
    }
    double* const z = scratch.z.data();
    double* const terms = scratch.terms.data();
    double sum = 0.0;
    for (int start = 0; start < count; start += ScoringScratch::kBlock) {
        const int length = std::min(ScoringScratch::kBlock, count - start);
        const double* const x = ordered + start;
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
    }
    return sum;
}

// The two series over the search's reach: their values stay in the store's
// ratio arrays (the statistics put them there as well); each is also kept
// in ascending order once, with the slice of each value.
class SearchReach {
public:
    SearchReach(const DataStore& store, const SeriesInfo& first, const SeriesInfo& second, const SliceRange& reach)
        : store_(store), first_(first), second_(second), reach_(reach) {
        order_series(first, ordered_first_);
        order_series(second, ordered_second_);
    }

    std::size_t reach_count() const { return static_cast<std::size_t>(std::max(reach_.count(), 0)); }

    std::optional<Criteria> score(const SliceRange& candidate, bool skewness, ScoringScratch& scratch) const {
        const auto a = criterion(first_, ordered_first_, candidate, skewness, scratch);
        if (!a) return std::nullopt;
        const auto b = criterion(second_, ordered_second_, candidate, skewness, scratch);
        if (!b) return std::nullopt;
        return Criteria{*a, *b};
    }

private:
    void order_series(const SeriesInfo& series, OrderedSeries& order) const {
        const SliceArray<double>& values = store_.*series.values;
        std::vector<std::pair<double, int>> sorted;
        sorted.reserve(reach_count());
        for (int t = reach_.first; t <= reach_.last; ++t) sorted.emplace_back(values[t], t);
        std::sort(sorted.begin(), sorted.end());
        for (const auto& [x, t] : sorted) {
            order.values.push_back(x);
            order.slices.push_back(t);
        }
    }

    std::optional<double> criterion(const SeriesInfo& series, const OrderedSeries& order, const SliceRange& candidate,
                                    bool skewness, ScoringScratch& scratch) const {
        const auto first = static_cast<std::size_t>(candidate.first), count = static_cast<std::size_t>(candidate.count());
        const auto values = std::span<const double>(store_.*series.values).subspan(first, count);
        const auto flags = std::span<const int>(store_.Outlier_Flag).subspan(first, count);
        const SeriesMoments moments = kept_moments(values, flags);
        if (!moments.sd || !(*moments.sd > 0.0)) return std::nullopt;
        if (skewness) return kept_skewness(values, flags, moments);
        const double sum =
            squared_gaps(order, candidate, *moments.mean, *moments.sd, static_cast<double>(count), scratch);
        if (!std::isfinite(sum)) return std::nullopt;
        return sum;
    }

    const DataStore& store_;
    const SeriesInfo& first_;
    const SeriesInfo& second_;
    const SliceRange reach_;
    OrderedSeries ordered_first_, ordered_second_;
};

std::string criterion_text(const std::optional<double>& value) { return value_text(value, "0.0000"); }

// The relative reduction of a criterion's magnitude against the centre's;
// none when the centre's is 0 or undefined.
OptDouble reduction(const OptDouble& base, double candidate) {
    if (!base || *base == 0.0) return std::nullopt;
    return (std::fabs(*base) - std::fabs(candidate)) / std::fabs(*base);
}

// The smallest criterion met so far, kept as its caption: a later value
// enters when its magnitude is below that of the number shown.
class MinimumLabel {
public:
    MinimumLabel(UPbView& view, UPbControl control) : view_(view), control_(control) {
        view_.set_caption(control_, caption_);
    }
    void offer(double value) {
        if (!(std::fabs(value) < std::fabs(read_number(caption_)))) return;
        caption_ = format_number(value, "0.0000");
        view_.set_caption(control_, caption_);
    }

private:
    UPbView& view_;
    UPbControl control_;
    std::string caption_ = kMinimumStart;
};

void show_explanation(const DataStore& store, UPbView& view) {
    view.set_caption(UPbControl::lblExplain,
                     store.setBzzMethod.num() == 1.0 ? "reduction of skewness" : "reduction of residual error");
    view.set_visible(UPbControl::lblExplain, true);
}

void show_best(DataStore& store, UPbView& view, const SliceRange& candidate, const Criteria& criteria) {
    view.set_visible(UPbControl::lblBestLow, false);
    view.set_visible(UPbControl::lblBestUpp, false);
    view.set_caption(UPbControl::lblBest68, criterion_text(criteria.first));
    view.set_caption(UPbControl::lblBest75, criterion_text(criteria.second));
    const std::pair<UPbControl, std::optional<int>> bounds[] = {
        {UPbControl::lblBestLow, candidate.first != store.Zizz_Start ? std::optional(candidate.first) : std::nullopt},
        {UPbControl::lblBestUpp, candidate.last != store.Zizz_End ? std::optional(candidate.last) : std::nullopt},
    };
    for (const auto& [control, slice] : bounds) {
        view.set_caption(control, slice ? std::to_string(*slice) : "");
        if (slice) view.set_visible(control, true);
    }
    view.set_caption(UPbControl::lblImprove, improvement_text(*store.Zizi_Res68, *store.Zizi_Res75));
    show_explanation(store, view);
}

void restore_centre(DataStore& store, UPbView& view, Ui& ui) {
    store.Sel_Start = store.Zizz_Start;
    store.Sel_End = store.Zizz_End;
    store.Sel_Count = store.Zizz_End - store.Zizz_Start + 1;
    store.Kept_Count = store.Sel_Count;
    calc_express_UP(store, view, ui);
}

// The blank correction and the two series' ratios over every slice a
// candidate can reach, as the statistics would leave them.
bool prepare_reach(DataStore& store, UPbView& view, Ui& ui, const SliceRange& reach) {
    const auto blank = blank_range(store);
    if (!blank || blank->count() < 2) return false;
    view.hide_hg_negative();
    if (!Calc_UPb_Corr(store, view, ui)) return false;
    fill_ratios(store, reach);
    return true;
}

// The search's bookkeeping around one SearchReach.
class BoundarySearch {
public:
    BoundarySearch(DataStore& store, UPbView& view, const SliceRange& reach, bool prepared)
        : store_(store),
          view_(view),
          skewness_(store.setBzzMethod.num() == 1.0),
          prepared_(prepared),
          scores_(store, series_info(RatioSeries::S68), second_series(store), reach) {}

    // The criteria of the interval: while Zizz_Pending is false those of the
    // centre, the base of every reduction; then those of a candidate, which
    // becomes the best when it reduces both criteria more than any before.
    // Undefined criteria leave a candidate out.
    void ZiZi_Test(const SliceRange& interval, const std::optional<Criteria>& criteria) {
        if (!store_.Zizz_Pending) {
            store_.Zizi_Base68 = criteria ? OptDouble(criteria->first) : std::nullopt;
            store_.Zizi_Base75 = criteria ? OptDouble(criteria->second) : std::nullopt;
            view_.set_caption(UPbControl::lblRMS68, criterion_text(store_.Zizi_Base68));
            view_.set_caption(UPbControl::lblRMS75, criterion_text(store_.Zizi_Base75));
            if (criteria && skewness_) store_.Skew_68 = criteria->first;
            return;
        }
        if (!criteria) return;
        ++outcome_.candidates;
        store_.Zizi_Crit68 = criteria->first;
        store_.Zizi_Crit75 = criteria->second;
        if (skewness_) store_.Skew_68 = criteria->first;
        store_.Zizi_Res68 = reduction(store_.Zizi_Base68, criteria->first);
        store_.Zizi_Res75 = reduction(store_.Zizi_Base75, criteria->second);
        const OptDouble &res68 = store_.Zizi_Res68, &res75 = store_.Zizi_Res75;
        if (res68 && res75 && *res68 > 0.0 && *res75 > 0.0 && *res68 + *res75 > store_.Zizz_Best) {
            store_.Zizz_Best = *res68 + *res75;
            show_best(store_, view_, interval, *criteria);
            outcome_.best = interval;
        }
        minimum_first_->offer(criteria->first);
        minimum_second_->offer(criteria->second);
    }

    // The criteria of each interval, on all cores; each scored as if alone.
    std::vector<std::optional<Criteria>> score(const std::vector<SliceRange>& intervals) const {
        std::vector<std::optional<Criteria>> criteria(intervals.size());
        std::vector<ScoringScratch> scratch(parallel_workers(), ScoringScratch(scores_.reach_count()));
        parallel_blocks(intervals.size(), 16, [&](unsigned worker, std::size_t first, std::size_t end) {
            for (std::size_t k = first; k < end; ++k) criteria[k] = score(intervals[k], scratch[worker]);
        });
        return criteria;
    }

    std::optional<Criteria> score(const SliceRange& interval) const {
        ScoringScratch scratch(scores_.reach_count());
        return score(interval, scratch);
    }

    // The smallest criteria met, from "10000000" on.
    void start_minimums() {
        minimum_first_.emplace(view_, UPbControl::lblZizzMin1);
        minimum_second_.emplace(view_, UPbControl::lblZizzMin2);
    }

    const RefinementOutcome& outcome() const { return outcome_; }

private:
    // 207Pb/235U on the Wetherill choice when there is U235; 207Pb/206Pb otherwise.
    static const SeriesInfo& second_series(const DataStore& store) {
        const bool wetherill = store.setBzzPlot.num() == 0.0 && series_present(store, series_info(RatioSeries::S75));
        return series_info(wetherill ? RatioSeries::S75 : RatioSeries::S76);
    }

    std::optional<Criteria> score(const SliceRange& interval, ScoringScratch& scratch) const {
        if (!prepared_ || interval.count() < (skewness_ ? 3 : 2)) return std::nullopt;
        return scores_.score(interval, skewness_, scratch);
    }

    DataStore& store_;
    UPbView& view_;
    const bool skewness_;
    const bool prepared_;
    const SearchReach scores_;
    std::optional<MinimumLabel> minimum_first_, minimum_second_;
    RefinementOutcome outcome_;
};

}  // namespace

std::optional<int> refinement_range(std::string_view range_text, int unit_index, int sel_count) {
    double r = read_number(range_text);
    if (unit_index == 0) r = std::max(std::floor(r * sel_count / 100.0), 1.0);
    r = std::floor(r);
    if (3.0 * r > sel_count) return std::nullopt;
    return static_cast<int>(std::max(r, -1.0));
}

std::string improvement_text(double res_68, double res_75) {
    return format_number(-(res_68 + res_75) * 100.0 / 2.0, "0") + " %";
}

void show_no_improvement(const DataStore& store, UPbView& view) {
    view.set_caption(UPbControl::lblImprove, "no");
    show_explanation(store, view);
    view.set_visible(UPbControl::lblBestLow, false);
    view.set_visible(UPbControl::lblBestUpp, false);
}

void clear_refinement_display(UPbView& view) {
    using C = UPbControl;
    for (C label : {C::lblBestLow, C::lblBestUpp, C::lblBest68, C::lblBest75, C::lblImprove, C::lblZizzMin1,
                    C::lblZizzMin2, C::lblRMS68, C::lblRMS75})
        view.set_caption(label, "");
    for (C hidden : {C::lblBestLow, C::lblBestUpp, C::lblExplain}) view.set_visible(hidden, false);
}

RefinementOutcome ziz_Manager_UP(DataStore& store, UPbView& view, Ui& ui, std::string_view range_text,
                                 int unit_index) {
    const auto selection = selection_range(store);
    const auto range = selection ? refinement_range(range_text, unit_index, selection->count()) : std::nullopt;
    if (!range) {
        show_warning(ui, kRefinementTooShort);
        RefinementOutcome refused;
        refused.refused = true;
        return refused;
    }
    int r = *range;
    if (r > kLongestRefinementRange) {
        show_warning(ui, kRefinementLimited);
        r = kLongestRefinementRange;
    }

    store.Zizz_Pending = false;
    store.Zizz_Range = r;
    store.Zizi_Res68 = store.Zizi_Res75 = 0.0;
    const SliceRange centre = *selection;
    const SliceRange reach{std::max(1, centre.first - std::max(r, 0)),
                           std::min(std::min(store.Num_Slices, kMaxSlices), centre.last + std::max(r, 0))};
    const bool prepared = prepare_reach(store, view, ui, reach);
    BoundarySearch search(store, view, reach, prepared);
    search.ZiZi_Test(centre, search.score(centre));

    store.Zizz_Pending = true;
    store.Zizz_Accept = false;
    store.Zizz_Start = centre.first;
    store.Zizz_End = centre.last;
    store.Zizz_Best = 0.0;
    search.start_minimums();
    // Scored together, then judged one by one in the order of the search.
    std::vector<SliceRange> candidates;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b)
            candidates.push_back({std::max(centre.first + a, 1), std::min(centre.last + b, store.Num_Slices)});
    const std::vector<std::optional<Criteria>> criteria = search.score(candidates);
    for (std::size_t k = 0; k < candidates.size(); ++k) search.ZiZi_Test(candidates[k], criteria[k]);

    restore_centre(store, view, ui);
    return search.outcome();
}

}  // namespace tarvik
