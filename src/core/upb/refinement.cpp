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

namespace tarvik {

namespace {

constexpr const char* kMinimumStart = "10000000";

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

// The candidates in the order of the search, in runs that share their
// first slice, of at most CandidateScores::kGroup.
std::vector<std::span<const SliceRange>> candidate_groups(const std::vector<SliceRange>& candidates) {
    std::vector<std::span<const SliceRange>> groups;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const bool joins = !groups.empty() && groups.back().size() < CandidateScores::kGroup &&
                           candidates[k].first == candidates[k - 1].first && candidates[k].last >= candidates[k - 1].last;
        if (joins) {
            groups.back() = {groups.back().data(), groups.back().size() + 1};
        } else {
            groups.push_back({&candidates[k], 1});
        }
    }
    return groups;
}

// The search's bookkeeping around its CandidateScores.
class BoundarySearch {
public:
    BoundarySearch(DataStore& store, UPbView& view, const SliceRange& reach, bool prepared,
                   const RefinementCriterion& criterion)
        : store_(store),
          view_(view),
          skewness_(criterion.skewness),
          prepared_(prepared),
          scores_(store, series_info(RatioSeries::S68), series_info(criterion.second), reach, skewness_) {
        outcome_.criterion = criterion;
    }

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
        record(*criteria);
        const OptDouble &res68 = store_.Zizi_Res68, &res75 = store_.Zizi_Res75;
        if (res68 && res75 && *res68 > 0.0 && *res75 > 0.0 && *res68 + *res75 > store_.Zizz_Best) {
            store_.Zizz_Best = *res68 + *res75;
            show_best(store_, view_, interval, *criteria);
            outcome_.best = interval;
        }
        minimum_first_->offer(criteria->first);
        minimum_second_->offer(criteria->second);
    }

    // The candidates scored together on all cores, then judged one by one
    // in the order of the search.
    void judge(const std::vector<SliceRange>& candidates) {
        const auto groups = candidate_groups(candidates);
        std::vector<std::optional<Criteria>> criteria(candidates.size());
        std::vector<CandidateScores::Scratch> scratch(parallel_workers());
        const CriteriaBounds bounds = centre_bounds();
        parallel_blocks(groups.size(), 2, [&](unsigned worker, std::size_t first, std::size_t end) {
            for (std::size_t g = first; g < end; ++g) {
                const auto at = static_cast<std::size_t>(groups[g].data() - candidates.data());
                score(groups[g], bounds, scratch[worker], std::span(criteria).subspan(at, groups[g].size()));
            }
        });
        std::optional<std::size_t> last_judged;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            ZiZi_Test(candidates[k], criteria[k]);
            if (criteria[k]) last_judged = k;
        }
        // The store keeps the criteria of the last candidate judged, whole.
        if (last_judged && (std::isinf(criteria[*last_judged]->first) || std::isinf(criteria[*last_judged]->second)))
            if (const auto whole = score(candidates[*last_judged])) record(*whole);
    }

    // One interval scored alone, without bounds.
    std::optional<Criteria> score(const SliceRange& interval) const {
        std::optional<Criteria> criteria;
        CandidateScores::Scratch scratch;
        score({&interval, 1}, {}, scratch, {&criteria, 1});
        return criteria;
    }

    // The smallest criteria met, from "10000000" on.
    void start_minimums() {
        minimum_first_.emplace(view_, UPbControl::lblZizzMin1);
        minimum_second_.emplace(view_, UPbControl::lblZizzMin2);
    }

    const RefinementOutcome& outcome() const { return outcome_; }

private:
    void score(std::span<const SliceRange> group, const CriteriaBounds& bounds, CandidateScores::Scratch& scratch,
               std::span<std::optional<Criteria>> criteria) const {
        if (!prepared_) {
            std::fill(criteria.begin(), criteria.end(), std::nullopt);
            return;
        }
        scores_.score(group, bounds, scratch, criteria);
    }

    // What a candidate's criteria must not pass to change anything shown or
    // stored: the centre's. A candidate becomes the best only below both.
    // The centre is itself a candidate, and the minimum labels end showing
    // the least criterion met whatever the order of the search, as rounding
    // to the shown decimals keeps their order: one above the centre's leaves
    // them as they are.
    CriteriaBounds centre_bounds() const {
        const auto bound = [](const OptDouble& centre) { return centre ? std::fabs(*centre) : HUGE_VAL; };
        return {bound(store_.Zizi_Base68), bound(store_.Zizi_Base75)};
    }

    // The criteria of the candidate judged last stay in the store.
    void record(const Criteria& criteria) {
        store_.Zizi_Crit68 = criteria.first;
        store_.Zizi_Crit75 = criteria.second;
        if (skewness_) store_.Skew_68 = criteria.first;
        store_.Zizi_Res68 = reduction(store_.Zizi_Base68, criteria.first);
        store_.Zizi_Res75 = reduction(store_.Zizi_Base75, criteria.second);
    }

    DataStore& store_;
    UPbView& view_;
    const bool skewness_;
    const bool prepared_;
    const CandidateScores scores_;
    std::optional<MinimumLabel> minimum_first_, minimum_second_;
    RefinementOutcome outcome_;
};

}  // namespace

// 207Pb/235U on the Wetherill choice when there is U235; 207Pb/206Pb otherwise.
RefinementCriterion refinement_criterion(const DataStore& store) {
    const bool wetherill = store.setBzzPlot.num() == 0.0 && series_present(store, series_info(RatioSeries::S75));
    return {store.setBzzMethod.num() == 1.0, wetherill ? RatioSeries::S75 : RatioSeries::S76};
}

std::optional<int> refinement_range(std::string_view range_text, int unit_index, int sel_count) {
    double r = read_number(range_text);
    if (unit_index == 0) r = std::max(std::floor(r * sel_count / 100.0), 1.0);
    r = std::floor(r);
    if (3.0 * r > sel_count) return std::nullopt;
    return static_cast<int>(std::max(r, -1.0));
}

bool refinement_range_usable(std::string_view range_text, int unit_index) {
    for (int sel_count = 1; sel_count <= kMaxSlices; ++sel_count)
        if (refinement_range(range_text, unit_index, sel_count)) return true;
    return false;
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
    const RefinementCriterion criterion = refinement_criterion(store);
    const auto selection = selection_range(store);
    const auto range = selection ? refinement_range(range_text, unit_index, selection->count()) : std::nullopt;
    if (!range) {
        show_warning(ui, kRefinementTooShort);
        return {criterion, true};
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
    BoundarySearch search(store, view, reach, prepared, criterion);
    search.ZiZi_Test(centre, search.score(centre));

    store.Zizz_Pending = true;
    store.Zizz_Accept = false;
    store.Zizz_Start = centre.first;
    store.Zizz_End = centre.last;
    store.Zizz_Best = 0.0;
    search.start_minimums();
    std::vector<SliceRange> candidates;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b)
            candidates.push_back({std::max(centre.first + a, 1), std::min(centre.last + b, store.Num_Slices)});
    search.judge(candidates);

    restore_centre(store, view, ui);
    return search.outcome();
}

}  // namespace tarvik
