#include "core/calc/concentrations.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_inputs.h"
#include "core/base/number_text.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

ResultCell finite_or_no_column(double value) {
    return std::isfinite(value) ? ResultCell::number(value) : ResultCell::no_column();
}

bool accepted(const DataStore& store, int t, int i) { return store.Rej_Matrix(t, i) != 1; }

// What the results need of the selection, gathered in one reading of it.
struct SelectionSums {
    explicit SelectionSums(const SliceRange& sel) : slices(static_cast<std::size_t>(sel.count())) {}

    std::size_t slices;
    IsoArray<int> standard{};  // usable internal standard of each column (processing only), 0 = none
    // Over the accepted slices.
    IsoArray<int> accepted{};
    IsoArray<double> net{}, raw{};
    IsoArray<int> ratios{};  // ratios formed: the standard's signal above 0
    IsoArray<double> ratio{};
    // The column against its standard over the accepted slices where both are above 0.
    IsoArray<RunningCorrelation> agreement{};
    // Over every selected slice (processing only).
    IsoArray<double> all_net{};
};

void sum_selection(const DataStore& store, const SliceRange& sel, SelectionSums& sums) {
    const int num_iso = store.Num_Iso;
    const bool processing = store.Process_Data_File == 1;
    if (processing) {
        for (int i = 1; i <= num_iso; ++i) sums.standard[i] = usable_internal_standard(store, i);
    }
    for (int t = sel.first; t <= sel.last; ++t) {
        for (int i = 1; i <= num_iso; ++i) {
            const double x = store.Net_Counts(t, i);
            if (processing) sums.all_net[i] += x;
            if (!accepted(store, t, i)) continue;
            ++sums.accepted[i];
            sums.net[i] += x;
            sums.raw[i] += store.Counts(t, i);
            const int is = sums.standard[i];
            if (is == 0) continue;
            const double y = store.Net_Counts(t, is);
            if (!(y > 0.0)) continue;
            sums.ratio[i] += x / y;
            ++sums.ratios[i];
            if (x > 0.0) sums.agreement[i].add(x, y);
        }
    }
}

// Every road: the means of the accepted slices.
void accepted_means(DataStore& store, const SelectionSums& sums) {
    const bool processing = store.Process_Data_File == 1;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const int n = sums.accepted[i];
        if (n == 0 || !has_net_signal(store, i)) {
            store.Acc_Mean_Cps[i] = store.Acc_Mean_Raw[i] = store.Acc_Mean_IIS[i] = ResultCell::no_column();
            continue;
        }
        store.Acc_Mean_Cps[i] = ResultCell::number(sums.net[i] / n);
        store.Acc_Mean_Raw[i] = ResultCell::number(sums.raw[i] / n);
        if (!processing)
            store.Acc_Mean_IIS[i] = ResultCell::number(0.0);
        else
            store.Acc_Mean_IIS[i] =
                sums.ratios[i] > 0 ? finite_or_no_column(sums.ratio[i] / sums.ratios[i]) : ResultCell::no_column();
    }
}

// Reference-file roads: spread of the accepted cps, stored with the file.
void accepted_spread(DataStore& store, const SliceRange& sel, const SelectionSums& sums) {
    const int num_iso = store.Num_Iso;
    IsoArray<double> sum_sq{};
    for (int t = sel.first; t <= sel.last; ++t)
        for (int i = 1; i <= num_iso; ++i) {
            if (!accepted(store, t, i) || !store.Acc_Mean_Cps[i].has_value()) continue;
            const double d = store.Net_Counts(t, i) - store.Acc_Mean_Cps[i].value();
            sum_sq[i] += d * d;
        }
    for (int i = 1; i <= num_iso; ++i) {
        const int n = sums.accepted[i];
        const auto sd = store.Acc_Mean_Cps[i].has_value() ? sample_sd(sum_sq[i], n) : std::nullopt;
        store.Acc_SD_Cps[i] = sd ? ResultCell::number(*sd) : ResultCell::no_column();
        store.Acc_SE_Cps[i] = sd ? ResultCell::number(*sd / std::sqrt(n)) : ResultCell::no_column();
    }
}

// How a column's ratio to its internal standard becomes ppm.
struct Calibration {
    int is = 0;              // column of the internal standard
    double factor = 0.0;     // F = (Stc(i) / Stm(i)) x (C_IS x Stm(IS)) / Stc(IS)
    OptDouble column_terms;  // T3 + T4 + T5 + T6 + T7 of the slice errors; unset when they cannot be formed
};

bool is_positive(const OptDouble& value) { return value && *value > 0.0; }

std::optional<Calibration> calibration_of(const DataStore& store, int i) {
    const int is = usable_internal_standard(store, i);
    if (store.Iso_Missing[i] == 1 || is == 0 || store.Iso_Missing[is] == 1 || !store.Blank_Mean[i]) return {};
    const OptDouble &stc = store.Iso_Stc_Conc[i], &stm = store.Iso_Stm_Val[i];
    const OptDouble &stc_is = store.Iso_Stc_Conc[is], &stm_is = store.Iso_Stm_Val[is];
    if (!stc || !stm || !stc_is || !stm_is || *stm == 0.0 || *stc_is == 0.0) return {};
    Calibration cal;
    cal.is = is;
    cal.factor = (*stc / *stm) * (store.Iso_IS_Conc[i] * *stm_is) / *stc_is;
    if (!std::isfinite(cal.factor)) return {};

    const double c_is = store.Iso_IS_Conc[i];
    const OptDouble &d = store.Dwell[i], &d_is = store.Dwell[is];
    if (is_positive(d) && is_positive(d_is) && *stc != 0.0 && *stm_is != 0.0 && c_is != 0.0) {
        const double t3 = 1.0 / (*stm * *d);
        const double t4 = 1.0 / (*stm_is * *d_is);
        const double t5 = std::pow(store.Iso_Stc_Err[i].value_or(0.0) / *stc, 2);
        const double t6 = std::pow(store.Iso_Stc_Err[is].value_or(0.0) / *stc_is, 2);
        const double t7 = std::pow(store.Iso_IS_Err[i] / c_is, 2);
        cal.column_terms = t3 + t4 + t5 + t6 + t7;
    }
    return cal;
}

using Calibrations = IsoArray<std::optional<Calibration>>;

// Mean and median concentration; returns the number of columns computed.
int mean_and_median(DataStore& store, const SliceRange& sel, const Calibrations& cal, const SelectionSums& sums) {
    int computed = 0;
    std::vector<double> column(sums.slices);
    for (int i = 1; i <= store.Num_Iso; ++i) {
        if (!cal[i]) {
            store.Conc_Mean[i] = store.Conc_Median[i] = ResultCell::no_column();
            continue;
        }
        ++computed;
        const ResultCell& mean_ratio = store.Acc_Mean_IIS[i];
        store.Conc_Mean[i] =
            mean_ratio.has_value()
                ? finite_or_no_column(zero_stand_in(mean_ratio.value() * cal[i]->factor, kZeroConcentrationStandIn))
                : ResultCell::no_column();
        // The median takes every selected slice, rejected or not; a standard
        // without signal on average gives no median.
        const double mean_is_cps = sums.all_net[cal[i]->is] / static_cast<double>(sums.slices);
        for (int t = sel.first; t <= sel.last; ++t)
            column[static_cast<std::size_t>(t - sel.first)] = store.Net_Counts(t, i);
        const auto median = mean_is_cps > 0.0 ? median_of(column) : std::nullopt;
        store.Conc_Median[i] =
            median ? finite_or_no_column(*median / mean_is_cps * cal[i]->factor) : ResultCell::no_column();
    }
    return computed;
}

// Per-slice concentrations and errors, then the spread of the concentrations.
void slices_and_spread(DataStore& store, const SliceRange& sel, const Calibrations& cal) {
    const int num_iso = store.Num_Iso;
    // The counting term of an internal standard is shared by the columns it normalises.
    IsoArray<bool> is_standard{};
    for (int i = 1; i <= num_iso; ++i)
        if (cal[i] && cal[i]->column_terms) is_standard[cal[i]->is] = true;
    IsoArray<double> standard_term{};

    IsoArray<double> sum_sq{};
    IsoArray<int> summed{};
    for (int t = sel.first; t <= sel.last; ++t) {
        for (int k = 1; k <= num_iso; ++k)
            if (is_standard[k]) standard_term[k] = 1.0 / (store.Net_Counts(t, k) * *store.Dwell[k]);
        for (int i = 1; i <= num_iso; ++i) {
            ResultCell& conc = store.Conc_Slice(t, i);
            ResultCell& err = store.Conc_Slice_Err(t, i);
            if (!cal[i]) {
                conc = err = ResultCell::no_column();
                continue;
            }
            const double net = store.Net_Counts(t, i);
            const double net_is = store.Net_Counts(t, cal[i]->is);
            if (!accepted(store, t, i) || !(net_is > 0.0)) {
                conc = err = ResultCell::no_value();
                continue;
            }
            const double c = net / net_is * cal[i]->factor;
            conc = std::isfinite(c) ? ResultCell::number(c) : ResultCell::no_value();
            if (!conc.has_value() || !(c > 0.0)) {
                err = ResultCell::no_value();
                continue;
            }
            if (store.Conc_Mean[i].has_value()) {
                sum_sq[i] += (c - store.Conc_Mean[i].value()) * (c - store.Conc_Mean[i].value());
                ++summed[i];
            }
            if (!cal[i]->column_terms) {
                err = ResultCell::no_column();
                continue;
            }
            const double own_term = 1.0 / (net * *store.Dwell[i]);
            err = ResultCell::number(
                c * std::sqrt(std::fabs(own_term + standard_term[cal[i]->is] + *cal[i]->column_terms)));
        }
    }

    for (int i = 1; i <= num_iso; ++i) {
        const auto sd = cal[i] && store.Conc_Mean[i].has_value() ? sample_sd(sum_sq[i], summed[i]) : std::nullopt;
        if (!sd) {
            store.Conc_SD[i] = store.Conc_SE[i] = store.Conc_Rel_Err[i] = ResultCell::no_column();
            continue;
        }
        store.Conc_SD[i] = ResultCell::number(*sd);
        store.Conc_SE[i] = ResultCell::number(*sd / std::sqrt(summed[i]));
        store.Conc_Rel_Err[i] = finite_or_no_column(std::floor(100.0 * *sd / store.Conc_Mean[i].value() + 0.5));
    }
    // The first internal standard shows the given error of its concentration.
    const int is1 = store.IS_Index1;
    if (is1 >= 1 && is1 <= num_iso && cal[is1]) store.Conc_SD[is1] = ResultCell::number(store.IS_Err1);
}

void detection_limits(DataStore& store) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const OptDouble &blank = store.Blank_Mean[i], &stc = store.Iso_Stc_Conc[i], &stm = store.Iso_Stm_Val[i];
        if (store.Iso_Missing[i] == 1 || !blank || !stc || !stm || *stm - *blank == 0.0) {
            store.Conc_LoD[i] = "---";
            continue;
        }
        const double limit = *stc * (*blank + 3.0 * store.Blank_SD[i]) / (*stm - *blank);
        store.Conc_LoD[i] = std::isfinite(limit) ? detection_limit_text(limit) : "---";
    }
}

// Signed r squared between the column and its internal standard; "---" for
// fewer than three pairs or a constant signal.
void agreement_with_standard(DataStore& store, const SelectionSums& sums) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const RunningCorrelation& pairs = sums.agreement[i];
        const auto r = pairs.count() > 2 ? pairs.r() : std::nullopt;
        store.Conc_R2_IS[i] = r ? ResultCell::number(read_number(format_number(std::copysign(*r * *r, *r), "0.00")))
                                : ResultCell::no_column();
    }
}

}  // namespace

std::string detection_limit_text(double limit) {
    if (limit > 0.001) return format_number(limit, "0.000");
    if (limit > 0.0001) return format_number(limit, "0.0000");
    if (limit > 0.00001) return format_number(limit, "0.00000");
    return general_number_text(limit);
}

bool Calc_Concentrations(DataStore& store, Ui& ui) {
    const auto sel = statistics_selection(store);
    if (!sel) {
        report_result_failure(ui, "Error occurred while calculating the results.");
        return false;
    }
    SelectionSums sums(*sel);
    sum_selection(store, *sel, sums);
    accepted_means(store, sums);
    if (store.Process_Data_File != 1) {
        accepted_spread(store, *sel, sums);
        return true;
    }
    Calibrations cal{};
    for (int i = 1; i <= store.Num_Iso; ++i) cal[i] = calibration_of(store, i);
    store.Num_Iso_Calc = mean_and_median(store, *sel, cal, sums);
    slices_and_spread(store, *sel, cal);
    detection_limits(store);
    agreement_with_standard(store, sums);
    return true;
}

}  // namespace tarvik
