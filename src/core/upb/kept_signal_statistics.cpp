/*
 * Copies the blank-corrected signals, the selection statistics, the blank and the noisy-blank
 * count when built. Writes them back into the same store when destroyed, so a calculation in the
 * scope between may overwrite them.
 */
#include "core/upb/kept_signal_statistics.h"

namespace tarvik {

KeptSignalStatistics::KeptSignalStatistics(DataStore& store)
    : store_(store),
      net_counts_(store.Net_Counts),
      sel_mean_cps_(store.Sel_Mean_Cps),
      sel_sd_cps_(store.Sel_SD_Cps),
      blank_mean_(store.Blank_Mean),
      blank_sd_(store.Blank_SD),
      noisy_blank_count_(store.Noisy_Blank_Count) {}

KeptSignalStatistics::~KeptSignalStatistics() {
    store_.Net_Counts = std::move(net_counts_);
    store_.Sel_Mean_Cps = sel_mean_cps_;
    store_.Sel_SD_Cps = sel_sd_cps_;
    store_.Blank_Mean = blank_mean_;
    store_.Blank_SD = blank_sd_;
    store_.Noisy_Blank_Count = noisy_blank_count_;
}

}  // namespace tarvik
