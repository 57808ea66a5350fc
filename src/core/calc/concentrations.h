#pragma once
// Concentrations of the trace-element road from the accepted slices of the
// selection, the internal standards and the reference standard.

#include "core/calc/trace_chain.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Fills the chain's Conc_Results from Net_Counts over Sel_Start..Sel_End,
// leaving out the cells rejected in Rej_Matrix; n of a column is the number
// of its accepted slices. When a reference file is being made only the
// accepted means and Acc_SD_Cps, Acc_SE_Cps are computed. A column that
// cannot be computed (missing from a reference file, without internal
// standard, or a divisor of 0) gets "---", a slice without a value "XX";
// the median is "---" when the internal standard's mean signal is at or
// below 0. An unset selection or one of a single slice shows "Error occurred
// while calculating the results." with its hint and changes nothing. True
// on success.
bool Calc_Concentrations(const TraceChain& chain, Ui& ui);
inline bool Calc_Concentrations(DataStore& store, Ui& ui) { return Calc_Concentrations(store_chain(store), ui); }

// The detection limit as the results show it: 3, 4 or 5 decimals by size,
// the plain number at 0.00001 or less.
std::string detection_limit_text(double limit);

}  // namespace tarvik
