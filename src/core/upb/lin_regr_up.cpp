/*
 * Fits a least-squares line of each present ratio series against slice number over the unflagged
 * slices of the selection. Each line is read at the zero time, and the residual s.d. and the
 * displayed error are derived from it. Slope, r and the zero-time value go into the store and the
 * labels, one pass per series in kSeriesTable. A non-finite result clears that series, and one
 * warning follows the loop.
 */
#include "core/upb/lin_regr_up.h"

#include <cmath>

#include "core/base/number_text.h"
#include "core/upb/line_fit.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"

namespace tarvik {

namespace {

constexpr const char* kRegressionFailure =
    "Error occurred while calculating the linear regressions. Probably there are too much extreme numbers in the "
    "selected range -- try to select another range, please.";

double zero_time(const DataStore& store, const SliceRange& selection) {
    const double kind = store.setTzero.num();
    // The setting's number is compared exactly, so e.g. 1.5 falls through to the selection's first
    // slice.
    if (kind == 1.0) return store.Beam_Start;
    if (kind == 2.0) return store.Beam_Start + store.setDelay.num();
    return selection.first;
}

// An unset value counts as finite, so only a set NaN or infinity marks a failure; an unset r from
// a constant ratio does not.
bool finite(const OptDouble& value) { return !value || std::isfinite(*value); }

struct SeriesLine {
    OptDouble slope, inter, r, t0, resid_sd;
};

SeriesLine regress(const DataStore& store, const SeriesInfo& series, const SliceRange& selection, double x0) {
    const SliceArray<double>& values = store.*series.values;
    RunningCorrelation pairs;
    for (int t = selection.first; t <= selection.last; ++t)
        if (store.Outlier_Flag[t] < 1) pairs.add(t, values[t]);
    const auto line = fit_line(pairs);
    if (!line) return {};
    ResidualSquares residuals(*line);
    for (int t = selection.first; t <= selection.last; ++t)
        if (store.Outlier_Flag[t] < 1) residuals.add(t, values[t]);
    // The residual s.d. divides by count - 1; e.g. 3 kept slices whose squared residuals sum to
    // 0.02 give sqrt(0.01) = 0.1.
    return {line->slope, line->intercept, line->r, line->intercept + line->slope * x0,
            std::sqrt(residuals.sum() / (pairs.count() - 1))};
}

}  // namespace

void Lin_Regr_UP(DataStore& store, UPbView& view, Ui& ui) {
    const auto selection = selection_range(store);
    // Under three selected slices, the stored fields and the labels keep their former values.
    if (!selection || selection->count() < 3) return;
    const double x0 = zero_time(store, *selection);
    const auto kind = error_kind(store);
    const double times = store.setErr_times.num();
    const int kept = kept_slices(store, *selection);
    bool failed = false;

    for (const SeriesInfo& series : kSeriesTable) {
        if (!series_present(store, series)) continue;
        SeriesLine line = regress(store, series, *selection, x0);
        if (!finite(line.slope) || !finite(line.inter) || !finite(line.r) || !finite(line.t0) ||
            !finite(line.resid_sd)) {
            failed = true;
            // The whole series is cleared, not just the failing field, so every field of the
            // series is stored unset.
            line = {};
        }
        store.*series.slope = line.slope;
        store.*series.inter = line.inter;
        store.*series.r = line.r;
        store.*series.t0 = line.t0;
        store.*series.resid_sd = line.resid_sd;
        // With setErr outside 0..3, the stored zero-time error keeps its former value but still
        // feeds the label.
        if (kind) store.*series.tz_err = displayed_error(*kind, times, line.resid_sd, line.t0, kept);

        view.set_caption(series.slope_label, value_text(line.slope, "0.000"));
        view.set_caption(series.r_label, value_text(line.r, "0.000"));
        view.set_caption(series.tz_label, mean_error_text(line.t0, store.*series.tz_err));
    }
    if (failed) show_warning(ui, kRegressionFailure, kProgramTitle);
}

}  // namespace tarvik
