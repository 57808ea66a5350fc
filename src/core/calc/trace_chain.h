#pragma once
// The trace-element chain (the blank, the statistics of the selection and
// the concentrations) reads the measurement, its intervals and the run's
// choices from the store in place, and the internal standard and reference
// values of each column from reference matching; it writes into a record of
// results. The trace road uses the store's own; the look from the U-Pb
// window brings columns and results of its own and leaves the store's be.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

struct TraceChain {
    const DataStore& data;  // measurement, intervals, choices, dwell times, rejections
    const IsoRef& columns;  // internal standard and reference values of each column
    int first_standard;     // the column of internal standard 1; 0 when none
    TraceResults& results;  // what the chain writes
    // The per-slice tables (ratios, concentrations, their errors) and the
    // kept medians are written too. A look that shows only the means leaves
    // them, and with them most of the fresh memory the chain would fill.
    bool slice_tables = true;
};

inline TraceChain store_chain(DataStore& store) { return {store, store, store.IS_Index1, store}; }

// The data column of the internal standard of column i when it is a column
// of the data with a blank value; 0 otherwise.
int usable_internal_standard(const TraceChain& chain, int i);

// The blank (when it is marked in the data), the selection statistics and
// the concentrations, each after the one before succeeded. False when one
// failed (it showed its message).
bool Run_Trace_Chain(const TraceChain& chain, Ui& ui);

}  // namespace tarvik
