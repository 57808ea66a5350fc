/*
 * Computes each column's blank mean and standard deviation over the blank range, then counts the
 * blank values that lie more than three deviations from their column's mean.
 */
#include "core/calc/blank_stats.h"

#include <cmath>

#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

bool Calc_Blank(const DataStore& data, BlankValues& blank, Ui& ui) {
    if (data.Method == 0 && data.Blank_From_Data != 1) return false;
    if (!blank_long_enough(data)) {
        show_warning(ui, "The selected blank interval is too short.");
        return false;
    }
    const auto range = blank_range(data);
    const int num_iso = data.Num_Iso;
    // The range is set and holds at least two slices here, since blank_long_enough passed, so it
    // may be dereferenced and sum / n is defined.
    const int n = range->count();

    // Each column's blank slices lie next to each other in the table.
    int noisy = 0;
    for (int i = 1; i <= num_iso; ++i) {
        const auto counts = cells_of(data.Counts, i, *range);
        double sum = 0.0;
        for (const double c : counts) sum += c;
        const double mean = zero_stand_in(sum / n, kZeroDeviationStandIn);
        // Deviations are taken from the mean as stored, stand-in included.
        double sum_sq = 0.0;
        for (const double c : counts) sum_sq += (c - mean) * (c - mean);
        const double sd = zero_stand_in(*sample_sd(sum_sq, n), kZeroDeviationStandIn);
        for (const double c : counts)
            if (std::fabs(mean - c) > 3.0 * sd) ++noisy;
        blank.Blank_Mean[i] = mean;
        blank.Blank_SD[i] = sd;
    }
    blank.Noisy_Blank_Count = noisy;
    return true;
}

bool blank_long_enough(const DataStore& store) {
    const auto range = blank_range(store);
    return range && range->count() >= 2;
}

}  // namespace tarvik
