#include "core/calc/selection_stats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/parallel_blocks.h"
#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

// What column i's blank-corrected signal subtracts from its cps; none when
// the column keeps its former values (processing without a blank value).
OptDouble blank_to_subtract(const TraceChain& chain, int i) {
    const DataStore& data = chain.data;
    const OptDouble& blank = chain.results.Blank_Mean[i];
    if (data.Create_BLK_File == 1) return 0.0;  // a blank file is made from the uncorrected signal
    if (data.Create_STM_File == 1) return blank.value_or(0.0);
    if (data.Process_Data_File == 1) return blank;
    return std::nullopt;
}

// One core's time per cell, a subtraction: 0.19-0.22 ns (6000 x 100 cells
// in 114-130 us; thread CPU time, median of 41 chains, three runs, Release,
// 8-core AMD EPYC). The largest table stays under the helpers' threshold,
// and two threads stream no faster through its memory (138-150 us on two
// cores, 104-132 us on eight, wall time).
constexpr CellTime kBlankCorrectionCellTime{0.2};

void blank_correct(const TraceChain& chain) {
    const SliceRange all{1, chain.data.Num_Slices};
    const auto cells = static_cast<std::size_t>(std::max(all.count(), 0));
    parallel_columns(chain.data.Num_Iso, cells, kBlankCorrectionCellTime, [&](unsigned, int i) {
        const OptDouble subtract = blank_to_subtract(chain, i);
        if (!subtract) return;
        const auto counts = cells_of(chain.data.Counts, i, all);
        const auto net = cells_of(chain.results.Net_Counts, i, all);
        for (std::size_t k = 0; k < counts.size(); ++k) net[k] = counts[k] - *subtract;
    });
}

// Slice of the first smallest and of the first largest value; 0 while none.
struct Extremes {
    int min_slice = 0, max_slice = 0;
    double min = 0.0, max = 0.0;
    void take_min(int t, double v) {
        if (min_slice == 0 || v < min) min = v, min_slice = t;
    }
    void take_max(int t, double v) {
        if (max_slice == 0 || v > max) max = v, max_slice = t;
    }
    // Only a value above 0 is a largest one: none when no value is.
    void take_positive_max(int t, double v) {
        if (v > max) max = v, max_slice = t;
    }
};

// One core's time per selected cell of the statistics (a ratio, two sums,
// the extremes): 3.4-3.7 ns at 6000 x 100, 3.3-3.5 ns at 600 x 100
// (Calc_Aver_Conc less the blank correction; measured as the correction's).
constexpr CellTime kStatisticsCellTime{3.5};

// One column's statistics of the selection in one pass: those of its
// signal, and those of its ratios to the internal standard when `ratios`
// asks for them. The ratios are formed where the standard's signal is
// above 0; `work` takes a ratio for every selected slice, so that the
// divisions run in a loop without branches, which the compiler runs two at a
// time. The sums of the signal and of the ratios run side by side.
void column_statistics(const TraceChain& chain, const SliceRange& sel, int i, bool ratios, std::span<double> work) {
    TraceResults& results = chain.results;
    const auto net = cells_of(std::as_const(results.Net_Counts), i, sel);
    // Columns without a blank-corrected signal of their own get no spread and no extremes.
    const bool has_signal = has_net_signal(chain.data, results, i);
    const int is = ratios && results.Blank_Mean[i] ? usable_internal_standard(chain, i) : 0;
    const auto ratio_cells = cells_of(results.Sel_Ratio_IIS, i, sel);
    const bool write_ratios = ratios && chain.slice_tables;
    RunningMoments signal, ratio;
    Extremes signal_extremes, ratio_extremes;
    if (is == 0) {
        for (int t = sel.first; const double v : net) {
            signal.add(v);
            if (has_signal) signal_extremes.take_min(t, v), signal_extremes.take_max(t, v);
            ++t;
        }
        if (write_ratios) std::fill(ratio_cells.begin(), ratio_cells.end(), ResultCell::no_value());
    } else {
        const auto net_is = cells_of(std::as_const(results.Net_Counts), is, sel);
        for (std::size_t k = 0; k < work.size(); ++k) work[k] = net[k] / net_is[k];
        for (std::size_t k = 0; k < work.size(); ++k) {
            const int t = sel.first + static_cast<int>(k);
            const double v = net[k];
            signal.add(v);
            if (has_signal) signal_extremes.take_min(t, v), signal_extremes.take_max(t, v);
            if (!(net_is[k] > 0.0)) {
                if (write_ratios) ratio_cells[k] = ResultCell::no_value();
                continue;
            }
            if (write_ratios) ratio_cells[k] = ResultCell::number(work[k]);
            ratio.add(work[k]);
            ratio_extremes.take_min(t, work[k]);
            ratio_extremes.take_positive_max(t, work[k]);
        }
    }

    results.Sel_Mean_Cps[i] = ResultCell::number(signal.mean());
    // A column without a blank value shows no spread, in every processing type.
    const double sd = *sample_sd(signal.sum_of_squares(), sel.count());
    results.Sel_SD_Cps[i] =
        results.Blank_Mean[i] ? ResultCell::number(zero_stand_in(sd, kZeroDeviationStandIn)) : ResultCell::no_column();
    results.Sel_Min_Cps[i] = signal_extremes.min_slice;
    results.Sel_Max_Cps[i] = signal_extremes.max_slice;
    if (!ratios) return;
    const int formed = ratio.count();
    results.Sel_Ratio_Count[i] = formed;
    results.Sel_Mean_IIS[i] = formed > 0 ? ResultCell::number(ratio.mean()) : ResultCell::no_column();
    const auto ratio_sd = sample_sd(ratio.sum_of_squares(), formed);
    results.Sel_SD_IIS[i] =
        ratio_sd ? ResultCell::number(zero_stand_in(*ratio_sd, kZeroDeviationStandIn)) : ResultCell::no_column();
    results.Sel_Min_IIS[i] = ratio_extremes.min_slice;
    results.Sel_Max_IIS[i] = ratio_extremes.max_slice;
}

// A reference-file run forms no ratios: those of an earlier sample run
// must not be shown or tested as this selection's.
void no_ratio_statistics(SelStats& stats, int num_iso) {
    for (int i = 1; i <= num_iso; ++i) {
        stats.Sel_Ratio_Count[i] = 0;
        stats.Sel_Mean_IIS[i] = stats.Sel_SD_IIS[i] = ResultCell::no_column();
        stats.Sel_Min_IIS[i] = stats.Sel_Max_IIS[i] = 0;
    }
}

}  // namespace

bool Calc_Aver_Conc(const TraceChain& chain, Ui& ui) {
    const DataStore& data = chain.data;
    const auto sel = statistics_selection(data);
    if (!sel) {
        report_result_failure(ui, "Error occurred while calculating the average concentrations.");
        return false;
    }
    blank_correct(chain);
    const bool ratios = data.Process_Data_File == 1 && !creates_reference_file(data);
    // Each column on its own, on all cores once every standard is corrected.
    const auto slices = static_cast<std::size_t>(sel->count());
    parallel_columns(data.Num_Iso, slices, kStatisticsCellTime,
                     [&](unsigned, int i) { column_statistics(chain, *sel, i, ratios, thread_scratch(0, slices)); });
    if (!ratios) no_ratio_statistics(chain.results, data.Num_Iso);
    return true;
}

void refresh_interval_net_counts(DataStore& store) {
    const bool blank_ready = (store.Blank_From_Data == 0 && store.Sel_Start && store.Sel_End) ||
                             (store.Process_Data_File == 1 && intervals_marked(store));
    if (!blank_ready || store.Process_Data_File != 1) return;
    const auto sel = selection_range(store);
    if (!sel) return;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        if (!store.Blank_Mean[i]) continue;
        const double blank = *store.Blank_Mean[i];
        const auto counts = cells_of(std::as_const(store.Counts), i, *sel);
        const auto net = cells_of(store.Net_Counts, i, *sel);
        for (std::size_t k = 0; k < counts.size(); ++k) net[k] = counts[k] - blank;
    }
}

}  // namespace tarvik
