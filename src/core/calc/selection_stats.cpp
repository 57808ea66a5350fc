#include "core/calc/selection_stats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

// What column i's blank-corrected signal subtracts from its cps; none when
// the column keeps its former values (processing without a blank value).
OptDouble blank_to_subtract(const DataStore& store, int i) {
    if (store.Create_BLK_File == 1) return 0.0;  // a blank file is made from the uncorrected signal
    if (store.Create_STM_File == 1) return store.Blank_Mean[i].value_or(0.0);
    if (store.Process_Data_File == 1) return store.Blank_Mean[i];
    return std::nullopt;
}

void blank_correct(DataStore& store) {
    const SliceRange all{1, store.Num_Slices};
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const OptDouble subtract = blank_to_subtract(store, i);
        if (!subtract) continue;
        const auto counts = cells_of(std::as_const(store.Counts), i, all);
        const auto net = cells_of(store.Net_Counts, i, all);
        for (std::size_t k = 0; k < counts.size(); ++k) net[k] = counts[k] - *subtract;
    }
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

void signal_statistics(DataStore& store, const SliceRange& sel, int i) {
    const auto net = cells_of(std::as_const(store.Net_Counts), i, sel);
    // Columns without a blank-corrected signal of their own get no spread and no extremes.
    const bool has_signal = has_net_signal(store, i);
    RunningMoments moments;
    Extremes extremes;
    for (int t = sel.first; const double v : net) {
        moments.add(v);
        if (has_signal) extremes.take_min(t, v), extremes.take_max(t, v);
        ++t;
    }
    store.Sel_Mean_Cps[i] = ResultCell::number(moments.mean());
    // A column without a blank value shows no spread, in every processing type.
    const double sd = *sample_sd(moments.sum_of_squares(), sel.count());
    store.Sel_SD_Cps[i] =
        store.Blank_Mean[i] ? ResultCell::number(zero_stand_in(sd, kZeroDeviationStandIn)) : ResultCell::no_column();
    store.Sel_Min_Cps[i] = extremes.min_slice;
    store.Sel_Max_Cps[i] = extremes.max_slice;
}

// Ratios to the internal standard, formed where the standard's signal is
// above 0. `work` holds a ratio for every selected slice: the divisions run
// in a loop without branches, which the compiler runs two at a time.
void ratio_statistics(DataStore& store, const SliceRange& sel, int i, std::vector<double>& work) {
    const int is = store.Blank_Mean[i] ? usable_internal_standard(store, i) : 0;
    const auto ratios = cells_of(store.Sel_Ratio_IIS, i, sel);
    RunningMoments moments;
    Extremes extremes;
    if (is == 0) {
        std::fill(ratios.begin(), ratios.end(), ResultCell::no_value());
    } else {
        const auto net = cells_of(std::as_const(store.Net_Counts), i, sel);
        const auto net_is = cells_of(std::as_const(store.Net_Counts), is, sel);
        for (std::size_t k = 0; k < work.size(); ++k) work[k] = net[k] / net_is[k];
        for (std::size_t k = 0; k < work.size(); ++k) {
            if (!(net_is[k] > 0.0)) {
                ratios[k] = ResultCell::no_value();
                continue;
            }
            ratios[k] = ResultCell::number(work[k]);
            moments.add(work[k]);
            const int t = sel.first + static_cast<int>(k);
            extremes.take_min(t, work[k]);
            extremes.take_positive_max(t, work[k]);
        }
    }
    const int formed = moments.count();
    store.Sel_Ratio_Count[i] = formed;
    store.Sel_Mean_IIS[i] = formed > 0 ? ResultCell::number(moments.mean()) : ResultCell::no_column();
    const auto sd = sample_sd(moments.sum_of_squares(), formed);
    store.Sel_SD_IIS[i] = sd ? ResultCell::number(zero_stand_in(*sd, kZeroDeviationStandIn)) : ResultCell::no_column();
    store.Sel_Min_IIS[i] = extremes.min_slice;
    store.Sel_Max_IIS[i] = extremes.max_slice;
}

// A reference-file run forms no ratios: those of an earlier sample run
// must not be shown or tested as this selection's.
void no_ratio_statistics(DataStore& store) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Sel_Ratio_Count[i] = 0;
        store.Sel_Mean_IIS[i] = store.Sel_SD_IIS[i] = ResultCell::no_column();
        store.Sel_Min_IIS[i] = store.Sel_Max_IIS[i] = 0;
    }
}

}  // namespace

bool Calc_Aver_Conc(DataStore& store, Ui& ui) {
    const auto sel = statistics_selection(store);
    if (!sel) {
        report_result_failure(ui, "Error occurred while calculating the average concentrations.");
        return false;
    }
    blank_correct(store);
    const bool ratios = store.Process_Data_File == 1 && !creates_reference_file(store);
    std::vector<double> work(static_cast<std::size_t>(sel->count()));
    for (int i = 1; i <= store.Num_Iso; ++i) {
        signal_statistics(store, *sel, i);
        if (ratios) ratio_statistics(store, *sel, i, work);
    }
    if (!ratios) no_ratio_statistics(store);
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
