/*
 * Runs the trace road's chain on the store's measurement, but into a heap record of the look's
 * own. Columns are matched by name into that record. On success, only the record's mean
 * concentrations and deviations are copied into the store.
 */
#include "core/upb/concentration_look.h"

#include <memory>

#include "core/calc/reference_matching.h"
#include "core/calc/trace_chain.h"

namespace tarvik {

namespace {

// What the look computes with and writes, beside the store.
struct LookRecord {
    IsoRef columns;
    TraceResults results;
};

}  // namespace

bool Look_At_Concentrations(DataStore& store, Ui& ui) {
    const auto look = std::make_unique<LookRecord>();
    const int first_standard = Match_Columns_By_Name(store, look->columns, look->results);
    // Pre-filled with the no-column cell, so any column the chain does not reach keeps that cell.
    look->results.Conc_Mean.fill(ResultCell::no_column());
    look->results.Conc_SD.fill(ResultCell::no_column());
    // A failed chain returns before the copy, so the store keeps its former concentrations.
    if (!Run_Trace_Chain({store, look->columns, first_standard, look->results, false}, ui)) return false;
    store.Conc_Mean = look->results.Conc_Mean;
    store.Conc_SD = look->results.Conc_SD;
    return true;
}

}  // namespace tarvik
