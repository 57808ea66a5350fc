#include "core/calc/selection_stats.h"

#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

void blank_correct(DataStore& store) {
    const bool processing = store.Process_Data_File == 1;
    const bool creating_stm = store.Create_STM_File == 1;
    const bool creating_blk = store.Create_BLK_File == 1;
    // A column keeps its values when no rule applies to it (processing without a blank value).
    IsoArray<bool> rewrite{};
    IsoArray<double> subtract{};
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const OptDouble& blank = store.Blank_Mean[i];
        if (creating_blk) {
            rewrite[i] = true;
        } else if (creating_stm) {
            rewrite[i] = true;
            subtract[i] = blank.value_or(0.0);
        } else if (processing && blank) {
            rewrite[i] = true;
            subtract[i] = *blank;
        }
    }
    for (int t = 1; t <= store.Num_Slices; ++t)
        for (int i = 1; i <= store.Num_Iso; ++i)
            if (rewrite[i]) store.Net_Counts(t, i) = store.Counts(t, i) - subtract[i];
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

void signal_statistics(DataStore& store, const SliceRange& sel) {
    const int num_iso = store.Num_Iso;
    // Columns without a blank-corrected signal of their own get no spread and no extremes.
    IsoArray<bool> has_signal{};
    for (int i = 1; i <= num_iso; ++i) has_signal[i] = has_net_signal(store, i);
    IsoArray<RunningMoments> moments{};
    IsoArray<Extremes> extremes{};
    for (int t = sel.first; t <= sel.last; ++t)
        for (int i = 1; i <= num_iso; ++i) {
            const double v = store.Net_Counts(t, i);
            moments[i].add(v);
            if (has_signal[i]) extremes[i].take_min(t, v), extremes[i].take_max(t, v);
        }
    for (int i = 1; i <= num_iso; ++i) {
        store.Sel_Mean_Cps[i] = moments[i].mean();
        // A column without a blank value shows no spread, in every processing type.
        const double sd = *sample_sd(moments[i].sum_of_squares(), sel.count());
        store.Sel_SD_Cps[i] = store.Blank_Mean[i] ? ResultCell::number(zero_stand_in(sd, kZeroDeviationStandIn))
                                                  : ResultCell::no_column();
        store.Sel_Min_Cps[i] = extremes[i].min_slice;
        store.Sel_Max_Cps[i] = extremes[i].max_slice;
    }
}

// Ratios to the internal standard, formed where the standard's signal is above 0.
void ratio_statistics(DataStore& store, const SliceRange& sel) {
    const int num_iso = store.Num_Iso;
    IsoArray<int> standard{};
    for (int i = 1; i <= num_iso; ++i) standard[i] = store.Blank_Mean[i] ? usable_internal_standard(store, i) : 0;

    IsoArray<RunningMoments> moments{};
    IsoArray<Extremes> extremes{};
    for (int t = sel.first; t <= sel.last; ++t)
        for (int i = 1; i <= num_iso; ++i) {
            const int is = standard[i];
            ResultCell& cell = store.Sel_Ratio_IIS(t, i);
            if (is == 0 || !(store.Net_Counts(t, is) > 0.0)) {
                cell = ResultCell::no_value();
                continue;
            }
            const double ratio = store.Net_Counts(t, i) / store.Net_Counts(t, is);
            cell = ResultCell::number(ratio);
            moments[i].add(ratio);
            extremes[i].take_min(t, ratio);
            extremes[i].take_positive_max(t, ratio);
        }
    for (int i = 1; i <= num_iso; ++i) {
        const int formed = moments[i].count();
        store.Sel_Ratio_Count[i] = formed;
        store.Sel_Mean_IIS[i] = formed > 0 ? ResultCell::number(moments[i].mean()) : ResultCell::no_column();
        const auto sd = sample_sd(moments[i].sum_of_squares(), formed);
        store.Sel_SD_IIS[i] =
            sd ? ResultCell::number(zero_stand_in(*sd, kZeroDeviationStandIn)) : ResultCell::no_column();
        store.Sel_Min_IIS[i] = extremes[i].min_slice;
        store.Sel_Max_IIS[i] = extremes[i].max_slice;
    }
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
    signal_statistics(store, *sel);
    if (store.Process_Data_File == 1 && !creates_reference_file(store))
        ratio_statistics(store, *sel);
    else
        no_ratio_statistics(store);
    return true;
}

}  // namespace tarvik
