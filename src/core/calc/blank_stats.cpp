#include "core/calc/blank_stats.h"

#include <cmath>

#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

bool Calc_Blank(DataStore& store, Ui& ui) {
    if (store.Method == 0 && store.Blank_From_Data != 1) return false;
    const auto range = blank_range(store);
    if (!range || range->count() < 2) {
        show_warning(ui, "The selected blank interval is too short.");
        return false;
    }
    const int num_iso = store.Num_Iso;
    const int n = range->count();

    // Rows outer, columns inner: the table is stored slice by slice.
    IsoArray<double> mean{};
    for (int t = range->first; t <= range->last; ++t)
        for (int i = 1; i <= num_iso; ++i) mean[i] += store.Counts(t, i);
    for (int i = 1; i <= num_iso; ++i) mean[i] = zero_stand_in(mean[i] / n, kZeroDeviationStandIn);

    // Deviations are taken from the mean as stored, stand-in included.
    IsoArray<double> sum_sq{};
    for (int t = range->first; t <= range->last; ++t)
        for (int i = 1; i <= num_iso; ++i) {
            const double d = store.Counts(t, i) - mean[i];
            sum_sq[i] += d * d;
        }
    IsoArray<double> sd{};
    for (int i = 1; i <= num_iso; ++i) sd[i] = zero_stand_in(*sample_sd(sum_sq[i], n), kZeroDeviationStandIn);

    int noisy = 0;
    for (int t = range->first; t <= range->last; ++t)
        for (int i = 1; i <= num_iso; ++i)
            if (std::fabs(mean[i] - store.Counts(t, i)) > 3.0 * sd[i]) ++noisy;

    for (int i = 1; i <= num_iso; ++i) {
        store.Blank_Mean[i] = mean[i];
        store.Blank_SD[i] = sd[i];
    }
    store.Noisy_Blank_Count = noisy;
    return true;
}

}  // namespace tarvik
