#include "core/calc/concentrations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/parallel_blocks.h"
#include "core/calc/calc_inputs.h"
#include "core/base/number_text.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

// A slice without a concentration in the working lists; ResultCell stores a
// NaN as "XX".
constexpr double kNoConcentration = std::numeric_limits<double>::quiet_NaN();

ResultCell finite_or_no_column(double value) {
    return std::isfinite(value) ? ResultCell::number(value) : ResultCell::no_column();
}

// One column of the selection as the results read it; each table's cells of
// the column lie next to each other.
struct ColumnCells {
    ColumnCells(const TraceChain& chain, int i, const SliceRange& sel)
        : net(cells_of(std::as_const(chain.results.Net_Counts), i, sel)),
          raw(cells_of(chain.data.Counts, i, sel)),
          rejected(cells_of(chain.data.Rej_Matrix, i, sel)) {}
    std::span<const double> net, raw;
    std::span<const unsigned char> rejected;  // 1 = rejected in Step 3
    bool accepted(std::size_t k) const { return rejected[k] != 1; }
};

// Sums over a column's accepted slices.
struct AcceptedSums {
    int accepted = 0;
    double net = 0.0, raw = 0.0;
    int ratios = 0;  // ratios formed: the standard's signal above 0
    double ratio = 0.0;
    // The column against its standard where both are above 0.
    RunningCorrelation agreement;
};

// Every road: the means of the accepted slices.
void store_accepted_means(const TraceChain& chain, int i, const AcceptedSums& sums) {
    TraceResults& results = chain.results;
    const int n = sums.accepted;
    if (n == 0 || !has_net_signal(chain.data, results, i)) {
        results.Acc_Mean_Cps[i] = results.Acc_Mean_Raw[i] = results.Acc_Mean_IIS[i] = ResultCell::no_column();
        return;
    }
    results.Acc_Mean_Cps[i] = ResultCell::number(sums.net / n);
    results.Acc_Mean_Raw[i] = ResultCell::number(sums.raw / n);
    if (chain.data.Process_Data_File != 1)
        results.Acc_Mean_IIS[i] = ResultCell::number(0.0);
    else
        results.Acc_Mean_IIS[i] =
            sums.ratios > 0 ? finite_or_no_column(sums.ratio / sums.ratios) : ResultCell::no_column();
}

// Reference-file roads: the accepted means and the spread of the accepted
// cps, stored with the file.
void accepted_cps(const TraceChain& chain, const SliceRange& sel) {
    TraceResults& results = chain.results;
    for (int i = 1; i <= chain.data.Num_Iso; ++i) {
        const ColumnCells column(chain, i, sel);
        AcceptedSums sums;
        for (std::size_t k = 0; k < column.net.size(); ++k) {
            if (!column.accepted(k)) continue;
            ++sums.accepted;
            sums.net += column.net[k];
            sums.raw += column.raw[k];
        }
        store_accepted_means(chain, i, sums);
        std::optional<double> sd;
        if (results.Acc_Mean_Cps[i].has_value()) {
            const double mean = results.Acc_Mean_Cps[i].value();
            double sum_sq = 0.0;
            for (std::size_t k = 0; k < column.net.size(); ++k)
                if (column.accepted(k)) sum_sq += (column.net[k] - mean) * (column.net[k] - mean);
            sd = sample_sd(sum_sq, sums.accepted);
        }
        results.Acc_SD_Cps[i] = sd ? ResultCell::number(*sd) : ResultCell::no_column();
        results.Acc_SE_Cps[i] = sd ? ResultCell::number(*sd / std::sqrt(sums.accepted)) : ResultCell::no_column();
    }
}

// One core's time per selected cell of a column's concentrations, its
// median taken afresh: 9.7-11.2 ns at 6000 x 100, 11-13.5 ns at 2400 x 100,
// 13-15 ns at 600 x 100 (thread CPU time, median of 41 chains, three runs,
// Release, 8-core AMD EPYC).
constexpr CellTime kConcentrationsCellTime{12.0};

// How a column's ratio to its internal standard becomes ppm.
struct Calibration {
    int is = 0;              // column of the internal standard
    double factor = 0.0;     // F = (Stc(i) / Stm(i)) x (C_IS x Stm(IS)) / Stc(IS)
    OptDouble column_terms;  // T3 + T4 + T5 + T6 + T7 of the slice errors; unset when they cannot be formed
};

bool is_positive(const OptDouble& value) { return value && *value > 0.0; }

std::optional<Calibration> calibration_of(const TraceChain& chain, int i) {
    const IsoRef& columns = chain.columns;
    const int is = usable_internal_standard(chain, i);
    if (columns.Iso_Missing[i] == 1 || is == 0 || columns.Iso_Missing[is] == 1 || !chain.results.Blank_Mean[i])
        return {};
    const OptDouble &stc = columns.Iso_Stc_Conc[i], &stm = columns.Iso_Stm_Val[i];
    const OptDouble &stc_is = columns.Iso_Stc_Conc[is], &stm_is = columns.Iso_Stm_Val[is];
    if (!stc || !stm || !stc_is || !stm_is || *stm == 0.0 || *stc_is == 0.0) return {};
    Calibration cal;
    cal.is = is;
    cal.factor = (*stc / *stm) * (columns.Iso_IS_Conc[i] * *stm_is) / *stc_is;
    if (!std::isfinite(cal.factor)) return {};

    const double c_is = columns.Iso_IS_Conc[i];
    const OptDouble &d = chain.data.Dwell[i], &d_is = chain.data.Dwell[is];
    if (is_positive(d) && is_positive(d_is) && *stc != 0.0 && *stm_is != 0.0 && c_is != 0.0) {
        const double t3 = 1.0 / (*stm * *d);
        const double t4 = 1.0 / (*stm_is * *d_is);
        const double t5 = std::pow(columns.Iso_Stc_Err[i].value_or(0.0) / *stc, 2);
        const double t6 = std::pow(columns.Iso_Stc_Err[is].value_or(0.0) / *stc_is, 2);
        const double t7 = std::pow(columns.Iso_IS_Err[i] / c_is, 2);
        cal.column_terms = t3 + t4 + t5 + t6 + t7;
    }
    return cal;
}

// What the columns normalised by one internal standard share.
struct StandardColumn {
    double mean_cps = 0.0;  // over every selected slice, rejected or not
    // Its counting term 1 / (Net(t, IS) x d(IS)) at each selected slice;
    // empty when no column forms slice errors with it.
    std::vector<double> counting_term;
};

using Calibrations = IsoArray<std::optional<Calibration>>;

IsoArray<StandardColumn> standard_columns(const TraceChain& chain, const SliceRange& sel, const Calibrations& cal) {
    IsoArray<StandardColumn> standards{};
    IsoArray<bool> used{};
    for (int i = 1; i <= chain.data.Num_Iso; ++i) {
        if (!cal[i]) continue;
        const int is = cal[i]->is;
        StandardColumn& standard = standards[is];
        const auto net = cells_of(std::as_const(chain.results.Net_Counts), is, sel);
        if (!used[is]) {
            used[is] = true;
            double sum = 0.0;
            for (const double x : net) sum += x;
            standard.mean_cps = sum / static_cast<double>(net.size());
        }
        if (cal[i]->column_terms && standard.counting_term.empty()) {
            standard.counting_term.resize(net.size());
            for (std::size_t k = 0; k < net.size(); ++k)
                standard.counting_term[k] = 1.0 / (net[k] * *chain.data.Dwell[is]);
        }
    }
    return standards;
}

// Mean, median, per-slice concentrations and errors, spread, detection
// limit and agreement of one column of the processed data file.
class ColumnConcentrations {
public:
    ColumnConcentrations(const TraceChain& chain, const SliceRange& sel, const Calibrations& cal,
                         const IsoArray<StandardColumn>& standards)
        : chain_(chain),
          results_(chain.results),
          sel_(sel),
          cal_(cal),
          standards_(standards),
          slice_conc_(thread_scratch(0, static_cast<std::size_t>(sel.count()))),
          slice_err_(thread_scratch(1, static_cast<std::size_t>(sel.count()))),
          median_work_(thread_scratch(2, static_cast<std::size_t>(sel.count()))) {}

    void compute(int i) {
        const ColumnCells column(chain_, i, sel_);
        const AcceptedSums sums = sum_and_form_slices(i, column);
        store_accepted_means(chain_, i, sums);
        mean_and_median(i, column);
        slices_and_spread(i, column);
        detection_limit(i);
        const auto r = sums.agreement.count() > 2 ? sums.agreement.r() : std::nullopt;
        results_.Conc_R2_IS[i] = r ? ResultCell::number(read_number(format_number(std::copysign(*r * *r, *r), "0.00")))
                                   : ResultCell::no_column();
    }

private:
    // The accepted sums, and the per-slice concentrations from the same
    // ratios into slice_conc_ (NaN where a slice has none).
    AcceptedSums sum_and_form_slices(int i, const ColumnCells& column) {
        const int is = usable_internal_standard(chain_, i);
        const auto net_is =
            is != 0 ? cells_of(std::as_const(results_.Net_Counts), is, sel_) : std::span<const double>{};
        const double factor = cal_[i] ? cal_[i]->factor : kNoConcentration;
        // The ratio of every slice first, in a loop without branches that
        // the compiler runs two slices at a time.
        for (std::size_t k = 0; k < net_is.size(); ++k) slice_conc_[k] = column.net[k] / net_is[k];
        // Running sums in locals, so that they stay in registers.
        int accepted = 0, ratios = 0;
        double net = 0.0, raw = 0.0, ratio_sum = 0.0;
        RunningCorrelation agreement;
        for (std::size_t k = 0; k < column.net.size(); ++k) {
            const double ratio = slice_conc_[k];
            slice_conc_[k] = kNoConcentration;
            if (!column.accepted(k)) continue;
            const double x = column.net[k];
            ++accepted;
            net += x;
            raw += column.raw[k];
            if (is == 0) continue;
            const double y = net_is[k];
            if (!(y > 0.0)) continue;
            ratio_sum += ratio;
            ++ratios;
            if (x > 0.0) agreement.add(x, y);
            const double c = ratio * factor;
            slice_conc_[k] = std::isfinite(c) ? c : kNoConcentration;
        }
        return {accepted, net, raw, ratios, ratio_sum, agreement};
    }

    void mean_and_median(int i, const ColumnCells& column) {
        const std::optional<Calibration>& cal = cal_[i];
        if (!cal) {
            results_.Conc_Mean[i] = results_.Conc_Median[i] = ResultCell::no_column();
            return;
        }
        const ResultCell& mean_ratio = results_.Acc_Mean_IIS[i];
        results_.Conc_Mean[i] =
            mean_ratio.has_value()
                ? finite_or_no_column(zero_stand_in(mean_ratio.value() * cal->factor, kZeroConcentrationStandIn))
                : ResultCell::no_column();
        // The median takes every selected slice, rejected or not; a standard
        // without signal on average gives no median.
        const double mean_is_cps = standards_[cal->is].mean_cps;
        const auto median = mean_is_cps > 0.0 ? selection_median(i, column.net) : std::nullopt;
        results_.Conc_Median[i] =
            median ? finite_or_no_column(*median / mean_is_cps * cal->factor) : ResultCell::no_column();
    }

    // The median of the column's selected cps, kept with the values it was
    // taken of and reused while they are the same, bit for bit.
    std::optional<double> selection_median(int i, std::span<const double> net) {
        KeptMedian& kept = results_.Kept_Median[i];
        if (kept.values.size() == net.size() && std::memcmp(kept.values.data(), net.data(), net.size_bytes()) == 0)
            return kept.median;
        std::copy(net.begin(), net.end(), median_work_.begin());
        const std::optional<double> median = median_of(median_work_);
        if (!chain_.slice_tables) return median;
        kept.values.assign(net.begin(), net.end());
        kept.median = median;
        return median;
    }

    // The per-slice concentrations and their errors; the spread of the
    // concentrations above 0.
    void slices_and_spread(int i, const ColumnCells& column) {
        const auto conc = cells_of(results_.Conc_Slice, i, sel_);
        const auto err = cells_of(results_.Conc_Slice_Err, i, sel_);
        const std::optional<Calibration>& cal = cal_[i];
        const bool tables = chain_.slice_tables;
        if (!cal) {
            if (tables) std::fill(conc.begin(), conc.end(), ResultCell::no_column());
            if (tables) std::fill(err.begin(), err.end(), ResultCell::no_column());
            results_.Conc_SD[i] = results_.Conc_SE[i] = results_.Conc_Rel_Err[i] = ResultCell::no_column();
            return;
        }
        // Every slice is computed and the unusable ones are marked after: a
        // loop without branches, which the compiler runs two slices at a time.
        if (cal->column_terms) {
            const std::vector<double>& standard_term = standards_[cal->is].counting_term;
            const double dwell = *chain_.data.Dwell[i], column_terms = *cal->column_terms;
            for (std::size_t k = 0; k < slice_conc_.size(); ++k) {
                const double c = slice_conc_[k];
                const double own_term = 1.0 / (column.net[k] * dwell);
                const double e = c * std::sqrt(std::fabs(own_term + standard_term[k] + column_terms));
                slice_err_[k] = c > 0.0 ? e : kNoConcentration;
            }
        }
        // The cells and the spread of the concentrations above 0 from the
        // mean, in one pass; its sum runs beside the writes.
        const bool spread = results_.Conc_Mean[i].has_value();
        const double mean = spread ? results_.Conc_Mean[i].value() : 0.0;
        double sum_sq = 0.0;
        int summed = 0;
        for (std::size_t k = 0; k < slice_conc_.size(); ++k) {
            const double c = slice_conc_[k];
            if (tables) conc[k] = ResultCell::number(c);
            if (!(c > 0.0)) {
                if (tables) err[k] = ResultCell::no_value();
                continue;
            }
            if (tables) err[k] = cal->column_terms ? ResultCell::number(slice_err_[k]) : ResultCell::no_column();
            sum_sq += (c - mean) * (c - mean);
            ++summed;
        }
        if (!spread) {
            results_.Conc_SD[i] = results_.Conc_SE[i] = results_.Conc_Rel_Err[i] = ResultCell::no_column();
            return;
        }
        const auto sd = sample_sd(sum_sq, summed);
        if (!sd) {
            results_.Conc_SD[i] = results_.Conc_SE[i] = results_.Conc_Rel_Err[i] = ResultCell::no_column();
            return;
        }
        results_.Conc_SD[i] = ResultCell::number(*sd);
        results_.Conc_SE[i] = ResultCell::number(*sd / std::sqrt(summed));
        results_.Conc_Rel_Err[i] = finite_or_no_column(std::floor(100.0 * *sd / mean + 0.5));
    }

    void detection_limit(int i) {
        const IsoRef& columns = chain_.columns;
        const OptDouble &blank = results_.Blank_Mean[i], &stc = columns.Iso_Stc_Conc[i], &stm = columns.Iso_Stm_Val[i];
        if (columns.Iso_Missing[i] == 1 || !blank || !stc || !stm || *stm - *blank == 0.0) {
            results_.Conc_LoD[i] = "---";
            return;
        }
        const double limit = *stc * (*blank + 3.0 * results_.Blank_SD[i]) / (*stm - *blank);
        results_.Conc_LoD[i] = std::isfinite(limit) ? detection_limit_text(limit) : "---";
    }

    const TraceChain& chain_;
    TraceResults& results_;
    const SliceRange& sel_;
    const Calibrations& cal_;
    const IsoArray<StandardColumn>& standards_;
    // Scratch of the thread, reused by its next column.
    std::span<double> slice_conc_;   // concentration of each selected slice; NaN where it has none
    std::span<double> slice_err_;    // its error; NaN where it has none
    std::span<double> median_work_;  // the column's selected cps, reordered by the median
};

}  // namespace

std::string detection_limit_text(double limit) {
    if (limit > 0.001) return format_number(limit, "0.000");
    if (limit > 0.0001) return format_number(limit, "0.0000");
    if (limit > 0.00001) return format_number(limit, "0.00000");
    return general_number_text(limit);
}

bool Calc_Concentrations(const TraceChain& chain, Ui& ui) {
    const DataStore& data = chain.data;
    const auto sel = statistics_selection(data);
    if (!sel) {
        report_result_failure(ui, "Error occurred while calculating the results.");
        return false;
    }
    if (data.Process_Data_File != 1) {
        accepted_cps(chain, *sel);
        return true;
    }
    Calibrations cal{};
    int computed = 0;
    for (int i = 1; i <= data.Num_Iso; ++i) {
        cal[i] = calibration_of(chain, i);
        if (cal[i]) ++computed;
    }
    const IsoArray<StandardColumn> standards = standard_columns(chain, *sel, cal);
    // Each column on its own, on all cores.
    parallel_columns(data.Num_Iso, static_cast<std::size_t>(sel->count()), kConcentrationsCellTime,
                     [&](unsigned, int i) { ColumnConcentrations(chain, *sel, cal, standards).compute(i); });
    chain.results.Num_Iso_Calc = computed;
    // The first internal standard shows the given error of its concentration.
    const int is1 = chain.first_standard;
    if (is1 >= 1 && is1 <= data.Num_Iso && cal[is1]) chain.results.Conc_SD[is1] = ResultCell::number(data.IS_Err1);
    return true;
}

}  // namespace tarvik
