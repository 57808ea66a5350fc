/*
 * Flags outlying slices of the selection, counts them, and keeps the rejection state in the store
 * and the window. Out_Liers first resets the flags and Kept_Count. With Show ticked and a factor
 * in force, it then adds one flag per slice for every ticked, tested, present series in which the
 * slice is an outlier. Outlier_Count is the number of slices with any flag. The flags survive only
 * while Reject_Outliers is set, and then Kept_Count drops by that count. The other functions read,
 * set or clear the factor and switch the rejection.
 */
#include "core/upb/out_liers.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/base/deviation_factor.h"
#include "core/base/number_text.h"
#include "core/store/upb_results_reset.h"
#include "core/upb/ratio_series.h"
#include "core/upb/stats_origin.h"

namespace tarvik {

namespace {

// The distance of a series value from its mean or line in units of its
// spread exceeds k; none of the needed statistics unset.
bool is_outlier(const DataStore& store, const SeriesInfo& series, int t, double k) {
    // The slice number t is also the x of the regression line, as in the regression's own fit.
    const double y = (store.*series.values)[t];
    const double mode = store.setAver.num();
    if (mode == 0.0) {
        const OptDouble &mean = store.*series.mean, &sd = store.*series.sd;
        // The comparison is strict: with mean 0.1, s.d. 0.01 and k 2, y = 0.125 is flagged (0.025
        // > 0.02) and 0.115 is not.
        return mean && sd && std::fabs(*mean - y) > k * *sd;
    }
    if (mode == 1.0) {
        const OptDouble &inter = store.*series.inter, &slope = store.*series.slope, &sd = store.*series.resid_sd;
        return inter && slope && sd && std::fabs(y - (*inter + t * *slope)) > k * *sd;
    }
    // Any setAver other than 0 or 1 flags nothing.
    return false;
}

void show_rejection_state(UPbView& view, bool rejecting) {
    view.set_caption(UPbControl::cmdReject, rejecting ? "Restore rejection" : "Reject outliers");
    view.set_caption(UPbControl::lblReject, rejecting ? "Rejected:" : "No. of outliers:");
    view.set_bold(UPbControl::lblReject, rejecting);
    view.set_bold(UPbControl::lblOM, rejecting);
}

}  // namespace

void Out_Liers(DataStore& store, UPbView& view) {
    const auto selection = selection_range(store);
    // A Kept_Count below the selection count means a rejection is in force; returning keeps its
    // flags and counts.
    if (!selection || store.Kept_Count < selection->count()) return;
    store.Outlier_Flag.fill(0);
    store.Kept_Count = selection->count();
    // Without Show ticked, the flags stay cleared while Outlier_Count and lblOM keep their former
    // values.
    if (!view.show_outliers_ticked()) return;

    if (store.OL_Factor) {
        const double k = *store.OL_Factor;
        for (int t = selection->first; t <= selection->last; ++t)
            for (const SeriesInfo& series : kSeriesTable) {
                if (!view.series_ticked(series.id) || (store.*series.outlier_test).num() != 1.0 ||
                    !series_present(store, series) || !is_outlier(store, series, t, k))
                    continue;
                view.draw_outlier_tick(t, series.id);
                // A slice that is an outlier in several series collects one flag per series;
                // Outlier_Count below counts it once.
                ++store.Outlier_Flag[t];
            }
    }
    store.Outlier_Count = 0;
    for (int t = selection->first; t <= selection->last; ++t)
        if (store.Outlier_Flag[t] > 0) ++store.Outlier_Count;
    // Without a factor no test has run: a count would claim one.
    view.set_caption(UPbControl::lblOM, store.OL_Factor ? outlier_count_text(store) : std::string());

    if (store.Reject_Outliers) {
        // E.g. 20 selected slices with 3 flagged leave a Kept_Count of 17.
        store.Kept_Count = selection->count() - store.Outlier_Count;
    } else {
        // Without a rejection the flags are cleared again, so the statistics take every slice
        // while the ticks and the count stay shown.
        store.Outlier_Flag.fill(0);
    }
}

std::string outlier_count_text(const DataStore& store) {
    const auto selection = selection_range(store);
    return std::to_string(store.Outlier_Count) + " / " + std::to_string(selection ? selection->count() : 0);
}

bool accept_outlier_factor(DataStore& store, Ui& ui, std::string_view text) {
    const std::optional<double> factor = outlier_factor(text);
    // A factor that outlier_factor refuses leaves OL_Factor as it was.
    if (!factor) {
        show_warning(ui, kOutlierFactorTooLow);
        return false;
    }
    store.OL_Factor = *factor;
    return true;
}

std::string outlier_factor_text(const DataStore& store) {
    return store.OL_Factor ? general_number_text(*store.OL_Factor) : std::string();
}

void adopt_default_outlier_factor(DataStore& store) {
    // A setting that outlier_factor refuses leaves the factor in force.
    if (const std::optional<double> factor = outlier_factor(store.setOL_SD.text())) store.OL_Factor = *factor;
}

bool rejection_allowed(const DataStore& store) {
    return store.Sel_Start && store.Sel_End && store.Blank_Start && store.Blank_End && statistics_current(store);
}

bool rejection_offered(const DataStore& store) { return store.OL_Factor.has_value(); }

void start_outlier_rejection(DataStore& store, UPbView& view) {
    show_rejection_state(view, true);
    store.Reject_Outliers = true;
    // Reject_Outliers is set before the test runs, so Out_Liers keeps the flags and lowers
    // Kept_Count.
    Out_Liers(store, view);
}

void end_outlier_rejection(DataStore& store, UPbView& view) {
    show_rejection_state(view, false);
    clear_outlier_rejection(store);
}

}  // namespace tarvik
