/*
 * Turns the raw count table into counts per second. Match_Dwell_Times fills each column's dwell
 * time from the dwell-file records. Rederive_Cps always rewrites Counts from Raw_Counts, so
 * calling it again never divides twice.
 */
#include "core/calc/post_load_cps.h"

#include <cmath>
#include <string>

namespace tarvik {

namespace {

// Rejects NaN, infinities, zero and negatives.
bool usable_dwell(double seconds) { return std::isfinite(seconds) && seconds > 0.0; }

}  // namespace

void Match_Dwell_Times(DataStore& store) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Dwell[i].reset();
        for (int k = 1; k <= store.Dwe_Count; ++k) {
            // Milliseconds to seconds, for example 10 ms gives 0.01 s; there is no break, so the
            // last matching record wins.
            if (store.Dwe_Iso[k] == store.Iso_Name[i]) store.Dwell[i] = store.Dwe_Time[k] / 1000.0;
        }
    }
}

void Rederive_Cps(DataStore& store, Ui& ui) {
    // Outside mode 0, or with data already in cps, every divisor stays 1 and Counts becomes a copy
    // of Raw_Counts.
    const bool from_counts = store.Method == 0 && store.setCPS_IS.num() == 0.0;
    const double uniform = store.setIS_Dwell.num() / 1000.0;
    IsoArray<double> divisor{};
    std::string unconverted;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        divisor[i] = 1.0;
        if (!from_counts) continue;
        const double own = store.Dwell[i].value_or(0.0);
        // The column's own time comes first, else the uniform time: with none set and setIS_Dwell
        // 20, the divisor is 0.02 s and 500 counts become 25000 cps.
        const double seconds = usable_dwell(own) ? own : uniform;
        if (usable_dwell(seconds)) {
            divisor[i] = seconds;
        } else {
            unconverted += store.Iso_Name[i] + ",  ";
        }
    }
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const auto raw = store.Raw_Counts.column(i);
        const auto cps = store.Counts.column(i);
        for (int t = 1; t <= store.Num_Slices; ++t) cps[t] = raw[t] / divisor[i];
    }
    if (!unconverted.empty()) {
        show_warning(ui, "These isotopes have no dwell time above 0, so their counts could not be turned into "
                         "counts per second and are shown as counts: \r\r" +
                             unconverted + "\r\rSet the dwell times in the first window.");
    }
}

}  // namespace tarvik
