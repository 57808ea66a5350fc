#pragma once
// The selection refinement: around the marked signal interval, the first
// and last slice that make two ratio series of the interval closest to a
// normal distribution ("RMS") or least skewed ("Skewness").

#include <optional>
#include <string>
#include <string_view>

#include "core/base/ui.h"
#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/refinement_scores.h"
#include "core/upb/upb_view.h"

namespace tarvik {

inline constexpr const char* kRefinementTooShort = "The time interval is too short for the selected boundary optimaztion!";
inline constexpr const char* kRefinementLimited = "The boundary search is limited to 50 time slices.";
inline constexpr int kLongestRefinementRange = 50;

// The half-width R of the search from the range box's text and its unit
// (list index 0 "%" of the selection, 1 "data" slices): the leading number,
// for "%" times the selection over 100; the integer part, "%" at least 1.
// None when 3 R exceeds the selection (the search is refused). R may be
// negative ("data"): then there is no candidate. Not capped here.
std::optional<int> refinement_range(std::string_view range_text, int unit_index, int sel_count);

// Whether the length check lets some selection (1 to kMaxSlices slices) be
// searched with this range: the ranges a defaults dialog stores.
bool refinement_range_usable(std::string_view range_text, int unit_index);

// lblImprove: the mean reduction of the two criteria in percent, negative.
std::string improvement_text(double res_68, double res_75);

// What a search is made for: its criterion ("RMS" or "Skewness") and its
// second series (207Pb/235U, or 207Pb/206Pb under "Tera-Wasserburg" or
// without U235). A result stands only for the criterion it was searched for.
struct RefinementCriterion {
    bool skewness = false;
    RatioSeries second = RatioSeries::S75;
    friend bool operator==(const RefinementCriterion&, const RefinementCriterion&) = default;
};

// The criterion that setBzzMethod and setBzzPlot choose for the data held.
RefinementCriterion refinement_criterion(const DataStore& store);

struct RefinementOutcome {
    RefinementCriterion criterion;   // what the search was made for
    bool refused = false;            // the length check refused the search
    int candidates = 0;              // candidates scored (undefined ones are skipped)
    std::optional<SliceRange> best;  // the best interval, when one reduced both criteria
};

// ziz_Manager_UP with ZiZi_Test. Refuses (message, nothing changed) when 3 R
// exceeds the selection; lowers R above 50 to 50 after one message. The
// blank correction and the ratios over the search's reach are computed once;
// each candidate (a, b) in -R..R x -R..R scores only the two series' means,
// s.d. and criterion. The centre interval is scored the same way. Candidates
// of one slice, of two under "Skewness", with a s.d. of 0 or an undefined
// criterion are skipped; a centre criterion of 0 or undefined improves on
// nothing. Writes the refinement labels as the search goes; ends with the
// centre interval restored and its statistics recomputed, Zizz_Pending set.
RefinementOutcome ziz_Manager_UP(DataStore& store, UPbView& view, Ui& ui, std::string_view range_text,
                                 int unit_index);

// A search that found nothing better, or was refused: lblImprove "no", the
// explanation of the criterion shown, the best bounds hidden.
void show_no_improvement(const DataStore& store, UPbView& view);

// No result shown: the refinement labels empty, the best bounds and the
// explanation hidden.
void clear_refinement_display(UPbView& view);

}  // namespace tarvik
