#pragma once
// Statistics of the selected slices of the trace-element road, for the
// rejection matrix and the concentrations.

#include "core/calc/trace_chain.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Blank-corrects Net_Counts by processing type (processing a data file:
// Counts - Blank_Mean where the column has a blank value; creating a standard
// measurement file: Counts - Blank_Mean, an unset blank counting as 0;
// creating a blank file: Counts), then fills Sel_Stats over the selection:
// mean, standard deviation ("---" without a blank value), the slices of the
// extremes and, when a data file is processed, the ratio of every column to
// its internal standard with its mean, standard deviation and extremes over
// the ratios formed and their count (unformed cells "XX", "---" where too few
// were formed; the largest is the slice of the largest ratio above 0, 0 when
// none is). In other runs the ratio statistics read as not computed: "---",
// no extreme slices, no ratios.
// An unset selection or one of a single slice shows "Error occurred while
// calculating the average concentrations." with its hint and changes
// nothing. True on success.
bool Calc_Aver_Conc(const TraceChain& chain, Ui& ui);
inline bool Calc_Aver_Conc(DataStore& store, Ui& ui) { return Calc_Aver_Conc(store_chain(store), ui); }

// Trace road: Net_Counts = Counts - Blank_Mean over the signal interval, for
// every column with a blank value, once the blank is ready (a blank file and
// both signal bounds, or all four bounds while a data file is processed).
void refresh_interval_net_counts(DataStore& store);

}  // namespace tarvik
