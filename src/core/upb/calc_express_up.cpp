/*
 * Computes and shows the U-Pb statistics of the selected slices. calc_express_UP first checks the
 * blank and the selection, then applies the corrections and fills the ratio series. It then stores
 * the moments over kept slices, the 238/235 quotient, medians, extremes and displayed errors, and
 * marks the statistics current. After that, show_results writes the captions, the cps and
 * detection-limit labels, the ages and the concordance box, and the concordia is drawn.
 * kSeriesTable and kColumnLabels reach the store through member pointers, so one loop serves every
 * series or every column.
 */
#include "core/upb/calc_express_up.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/stats_helpers.h"
#include "core/calc/upb_corrections.h"
#include "core/upb/concordance.h"
#include "core/upb/out_liers.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"
#include "core/upb/series_moments.h"
#include "core/upb/stats_origin.h"

namespace tarvik {

namespace {

// The average-cps and detection-limit labels of the eight U-Pb columns.
struct ColumnLabels {
    // The store holds the data column of each isotope in this slot; a slot that is no data column
    // marks the column absent.
    int IsoSlots::*slot;
    UPbControl cps;
    UPbControl lod;  // left as it was for an absent column
};

constexpr ColumnLabels kColumnLabels[] = {
    {&IsoSlots::Pos_U238, UPbControl::lbl238, UPbControl::lbl238LoD},
    {&IsoSlots::Pos_U235, UPbControl::lbl235, UPbControl::lbl235LoD},
    {&IsoSlots::Pos_Th232, UPbControl::lbl232, UPbControl::lbl232LoD},
    {&IsoSlots::Pos_Pb208, UPbControl::lbl208, UPbControl::lbl208LoD},
    {&IsoSlots::Pos_Pb207, UPbControl::lbl207, UPbControl::lbl207LoD},
    {&IsoSlots::Pos_Pb206, UPbControl::lbl206, UPbControl::lbl206LoD},
    {&IsoSlots::Pos_Pb204, UPbControl::lbl204, UPbControl::lbl204LoD},
    {&IsoSlots::Pos_Hgused, UPbControl::lblAver8, UPbControl::lbl20xLoD},
};

// A rounded detection factor above this shows as >100 instead of a number.
constexpr double kLoDShownUpTo = 100.0;

// range.first indexes the slice array and count() is the length, so the range must lie inside the
// array.
std::span<const double> slices_of(const SliceArray<double>& values, const SliceRange& range) {
    return std::span<const double>(values).subspan(static_cast<std::size_t>(range.first),
                                                   static_cast<std::size_t>(range.count()));
}
// The same window over Outlier_Flag, so values and flags line up slice by slice in kept_moments
// and kept_skewness.
std::span<const int> flags_of(const DataStore& store, const SliceRange& range) {
    return std::span<const int>(store.Outlier_Flag)
        .subspan(static_cast<std::size_t>(range.first), static_cast<std::size_t>(range.count()));
}

// A missing blank or a blank of one slice fails here, and calc_express_UP then warns and stops.
bool blank_long_enough(const DataStore& store) {
    const auto blank = blank_range(store);
    return blank && blank->count() >= 2;
}

// The 238U/235U quotient is kept only as its mean and spread.
SeriesMoments uu_moments(const DataStore& store, const SliceRange& selection) {
    // The per-slice quotients are built first, so the outlier flags of the same slices can mask
    // them in kept_moments.
    std::vector<double> quotients;
    quotients.reserve(static_cast<std::size_t>(selection.count()));
    for (int t = selection.first; t <= selection.last; ++t)
        quotients.push_back(store.Net_Counts(t, store.Pos_U238) / store.Net_Counts(t, store.Pos_U235));
    return kept_moments(quotients, flags_of(store, selection));
}

void fill_extremes(DataStore& store, const SliceRange& selection) {
    struct Extremes {
        SliceArray<double> UPbSeries::*values;
        OptDouble RatioStats::*max;
        OptDouble RatioStats::*min;
    };
    static constexpr Extremes kExtremes[] = {
        {&UPbSeries::Ratio_68, &RatioStats::Max_68, &RatioStats::Min_68},
        {&UPbSeries::Ratio_75, &RatioStats::Max_75, &RatioStats::Min_75},
        {&UPbSeries::Ratio_76, &RatioStats::Max_76, &RatioStats::Min_76},
    };
    for (const Extremes& e : kExtremes) {
        // Unlike the moments, the extremes take every selected slice, flagged ones included. An
        // empty selection stores the start values, 0 and 1e9.
        double max = 0.0, min = 1e9;
        for (double v : slices_of(store.*e.values, selection)) {
            if (v > max) max = v;
            if (v < min) min = v;
        }
        store.*e.max = max;
        store.*e.min = min;
    }
}

void fill_errors(DataStore& store, int kept) {
    const auto kind = error_kind(store);
    if (!kind) return;  // another kind keeps the errors as they were
    const double times = store.setErr_times.num();
    for (const SeriesInfo& series : kSeriesTable)
        store.*series.err = displayed_error(*kind, times, store.*series.sd, store.*series.mean, kept);
    // The 238/235 quotient is not in kSeriesTable, so its error is formed here with the same kind,
    // factor and kept count.
    store.Err_85 = displayed_error(*kind, times, store.SD_85, store.Mean_85, kept);
}

bool column_absent(const DataStore& store, const ColumnLabels& column) {
    const int slot = store.*column.slot;
    if (!is_data_column(store, slot)) return true;
    // The Hg column also counts as absent in method 1 when Hgused_Mass is 0.
    return column.slot == &IsoSlots::Pos_Hgused && store.Method == 1 && store.Hgused_Mass == 0;
}

std::string detection_text(const OptDouble& factor) {
    if (!factor) return kNotComputed;
    const std::optional<long long> whole = round_half_even(*factor);
    if (!whole) return *factor > 0.0 ? ">100" : kNotComputed;
    // Only a rounded value above 100 shows as >100, so a factor that rounds to exactly 100 still
    // shows as 100.
    return *whole > kLoDShownUpTo ? ">100" : std::to_string(*whole);
}

void show_column_labels(const DataStore& store, UPbView& view) {
    for (const ColumnLabels& column : kColumnLabels) {
        if (column_absent(store, column)) {
            // Also the factor: a label left from the last file would pass for this one's.
            view.set_caption(column.cps, kNoColumn);
            view.set_caption(column.lod, kNoColumn);
            continue;
        }
        const int c = store.*column.slot;
        const ResultCell& cps = store.Sel_Mean_Cps[c];
        view.set_caption(column.cps, cps.has_value() ? format_number(cps.value(), "###,###,###") : kNotComputed);
        view.set_caption(column.lod, detection_text(detection_factor(store, c)));
    }
}

void show_ages_and_concordance(DataStore& store, UPbView& view) {
    // A missing mean ratio resets the age to none, so a caption never keeps the age of an earlier
    // file.
    store.Age_68 = store.Mean_68 ? apparent_age(*store.Mean_68, store.Lambda_238) : std::nullopt;
    store.Age_75 = store.Mean_75 ? apparent_age(*store.Mean_75, store.Lambda_235) : std::nullopt;
    view.set_caption(UPbControl::lblAge06_38, age_text_ma(store.Age_68));
    view.set_caption(UPbControl::lblAge07_35, age_text_ma(store.Age_75));
    // Without a 235 column (or without a kept slice) one of the ages is not
    // formed: the box gives no verdict rather than the red of discordance.
    if (!series_present(store, series_info(RatioSeries::S75)) || !store.Age_68 || !store.Age_75) {
        view.set_caption(UPbControl::lblConcord1, kNoColumn);
        view.clear_back_colour(UPbControl::lblConcord1);
        return;
    }
    view.set_caption(UPbControl::lblConcord1, concordance_caption(store.Age_68, store.Age_75));
    // The colour tests the reciprocal of the caption.
    if (*store.Age_68 == 0.0) return;
    if (const auto colour = concordance_colour(*store.Age_75 / *store.Age_68))
        view.set_back_colour(UPbControl::lblConcord1, *colour);
}

using AllMoments = std::array<SeriesMoments, std::size(kSeriesTable)>;

void show_results(DataStore& store, UPbView& view, const SliceRange& selection, const AllMoments& moments) {
    for (const SeriesInfo& series : kSeriesTable) {
        // Skewness is computed for every series, present or not, because Skew_68 is stored even
        // when its captions are skipped.
        const auto skew = kept_skewness(slices_of(store.*series.values, selection), flags_of(store, selection),
                                        moments[static_cast<std::size_t>(series.id)]);
        if (series.id == RatioSeries::S68) store.Skew_68 = skew;
        if (!series_present(store, series)) continue;
        view.set_caption(series.mean_label, mean_error_text(store.*series.mean, store.*series.err));
        view.set_caption(series.median_label, value_text(store.*series.median, "0.000"));
        view.set_caption(series.skew_label, value_text(skew, "0.0"));
        const auto factor = error_factor(store, series);
        view.set_caption(series.error_factor_label, factor ? format_number(*factor, "0.0") + " x" : kNotComputed);
    }
    if (series_present(store, series_info(RatioSeries::S75)))
        view.set_caption(UPbControl::lbl8_5, mean_error_text(store.Mean_85, store.Err_85));

    show_column_labels(store, view);
    // Reject is enabled only when rejection_offered allows it, while the three copy buttons are
    // enabled on every call that gets here.
    view.set_enabled(UPbControl::cmdReject, rejection_offered(store));
    for (UPbControl button : {UPbControl::cmdCopyHead, UPbControl::cmdCopy, UPbControl::cmdApp})
        view.set_enabled(button, true);
    if (store.Method == 1) view.set_enabled(UPbControl::cmdCopySel, true);
    show_ages_and_concordance(store, view);
}

}  // namespace

OptDouble detection_factor(const DataStore& store, int column) {
    // The limit is the blank mean plus three blank SDs. Example: a blank mean of 40 and an SD of
    // 10 give 70, and a signal of 7000 cps gives a factor of 100.
    if (!store.Blank_Mean[column]) return std::nullopt;
    const double limit = *store.Blank_Mean[column] + 3.0 * store.Blank_SD[column];
    // A zero limit would divide by zero; the isfinite test below turns away any other non-finite
    // quotient.
    if (limit == 0.0) return std::nullopt;
    if (!store.Sel_Mean_Cps[column].has_value()) return std::nullopt;
    const double factor = store.Sel_Mean_Cps[column].value() / limit;
    if (!std::isfinite(factor)) return std::nullopt;
    return factor;
}

OptDouble error_factor(const DataStore& store, const SeriesInfo& series) {
    // Compares the observed relative spread of the two isotopes with pure counting statistics.
    // Example: means 10000 and 1000, SDs 200 and 50, dwell 0.01 s each: observed sqrt(0.0004 +
    // 0.0025) = 0.0539, counting sqrt(0.01 + 0.1) = 0.3317, factor about 0.16.
    const int a = store.*series.numerator, b = store.*series.denominator;
    const double ta = (store.*series.numerator_dwell).num(), tb = (store.*series.denominator_dwell).num();
    const ResultCell& sa = store.Sel_SD_Cps[a];
    const ResultCell& sb = store.Sel_SD_Cps[b];
    if (!store.Sel_Mean_Cps[a].has_value() || !store.Sel_Mean_Cps[b].has_value() || !sa.has_value() ||
        !sb.has_value())
        return std::nullopt;
    const double ma = store.Sel_Mean_Cps[a].value(), mb = store.Sel_Mean_Cps[b].value();
    // The !(t > 0) form also turns away NaN dwells, and a zero mean would make its relative spread
    // infinite.
    if (!(ta > 0.0) || !(tb > 0.0) || ma == 0.0 || mb == 0.0) return std::nullopt;
    const double ra = sa.value() / ma, rb = sb.value() / mb;
    const double observed = std::sqrt(ra * ra + rb * rb);
    // fabs keeps the root real when a negative mean makes the sum negative.
    const double counting = std::sqrt(std::fabs(1.0 / (ma * ta) + 1.0 / (mb * tb)));
    const double factor = observed / counting;
    // A zero counting term gives a non-finite factor, so either test returns none.
    if (counting == 0.0 || !std::isfinite(factor)) return std::nullopt;
    return factor;
}

void median_UP(DataStore& store, const SliceRange& selection) {
    // One buffer serves every series; each series is copied into it, so median_of never gets the
    // stored series itself. Like the extremes, medians take every selected slice, flagged ones
    // included.
    std::vector<double> work;
    for (const SeriesInfo& series : kSeriesTable) {
        const auto values = slices_of(store.*series.values, selection);
        work.assign(values.begin(), values.end());
        store.*series.median = median_of(work);
    }
}

bool calc_express_UP(DataStore& store, UPbView& view, Ui& ui) {
    // Each failure warns, marks the statistics stale and returns false before the view or any
    // series changes.
    if (!blank_long_enough(store)) {
        show_warning(ui, kBlankTooShortMessage);
        mark_statistics_stale(store);
        return false;
    }
    const auto selection = statistics_range(store);
    if (!selection) {
        show_warning(ui, kSelectionTooShortMessage);
        mark_statistics_stale(store);
        return false;
    }

    view.hide_hg_negative();
    Calc_UPb_Corr(store, view, ui);
    // The ratio series are filled before any moments are taken, because the loop below reads them.
    fill_ratios(store, *selection);

    AllMoments moments;
    for (const SeriesInfo& series : kSeriesTable) {
        // The moments are also kept in a local array, because show_results needs them for the
        // skewness.
        SeriesMoments& m = moments[static_cast<std::size_t>(series.id)];
        m = kept_moments(slices_of(store.*series.values, *selection), flags_of(store, *selection));
        store.*series.mean = m.mean;
        store.*series.sd = m.sd;
    }
    // The quotient needs both the 235 series and a 238 data column; otherwise its mean and SD are
    // cleared, so no value of an earlier file remains.
    if (series_present(store, series_info(RatioSeries::S75)) && is_data_column(store, store.Pos_U238)) {
        const SeriesMoments uu = uu_moments(store, *selection);
        store.Mean_85 = uu.mean;
        store.SD_85 = uu.sd;
    } else {
        store.Mean_85.reset();
        store.SD_85.reset();
    }
    // Kept_Count is set before fill_errors, which takes it as the number of kept slices.
    store.Kept_Count = kept_slices(store, *selection);
    median_UP(store, *selection);
    fill_extremes(store, *selection);
    fill_errors(store, store.Kept_Count);
    mark_statistics_current(store);

    // While a refinement is pending the captions stay as they are, and the concordia is drawn only
    // once the refinement is accepted.
    if (!store.Zizz_Pending) show_results(store, view, *selection, moments);
    if (!store.Zizz_Pending || store.Zizz_Accept) view.draw_concordia();
    return true;
}

}  // namespace tarvik
