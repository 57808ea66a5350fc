#pragma once
// The count rates of a U-Pb slot as the results texts write them. A slot of
// 0 (the isotope absent) reads 0 in every one, as the arrays' entry 0 did.

#include "core/store/data_store.h"

namespace tarvik {

struct SlotRates {
    OptDouble signal;     // Sel_Mean_Cps: blank-corrected mean over the selection; unset where it holds a marker
    OptDouble signal_sd;  // Sel_SD_Cps; unset where it holds a marker
    OptDouble blank;      // Blank_Mean; unset without a blank value
    OptDouble blank_sd;   // Blank_SD
};

SlotRates slot_rates(const DataStore& store, int IsoSlots::*slot);

// The blank of 204Hg that the Hg isotope used implies: its blank mean over its
// natural ratio to 204Hg. 0 for a mass outside 198..202; unset for a ratio
// of 0 or none set.
OptDouble hg204_blank(const DataStore& store);

}  // namespace tarvik
