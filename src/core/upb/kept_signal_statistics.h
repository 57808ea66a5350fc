#pragma once
// The U-Pb road's blank-corrected signals and their statistics, kept while
// another calculation borrows the store's fields for them: the look at the
// concentrations of the selection works on the same Net_Counts,
// Sel_Mean_Cps, Sel_SD_Cps and blank, which the U-Pb exports and the
// master file read.

#include "core/store/data_store.h"

namespace tarvik {

class KeptSignalStatistics {
public:
    explicit KeptSignalStatistics(DataStore& store);
    // Puts every kept field back.
    ~KeptSignalStatistics();
    KeptSignalStatistics(const KeptSignalStatistics&) = delete;
    KeptSignalStatistics& operator=(const KeptSignalStatistics&) = delete;

private:
    DataStore& store_;
    SliceIsoTable<double> net_counts_;
    IsoArray<ResultCell> sel_mean_cps_, sel_sd_cps_;
    IsoArray<OptDouble> blank_mean_;
    IsoArray<double> blank_sd_;
    int noisy_blank_count_;
};

}  // namespace tarvik
