#pragma once
// Whether the U-Pb statistics in the store belong to the data and intervals
// the window shows. A run of the statistics records its load and bounds; a
// refused run, a new bound or a new load leave the statistics stale, and
// saves and exports then refuse.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

inline constexpr const char* kStaleResultsMessage =
    "The results do not belong to the current selection. Mark the intervals again, please.";

// Records that the statistics are those of the current load and bounds.
void mark_statistics_current(DataStore& store);
// After a refused run: whatever the store holds is no longer current.
void mark_statistics_stale(DataStore& store);

bool statistics_current(const DataStore& store);

// For saves and exports: true when the statistics are current; otherwise
// shows kStaleResultsMessage and returns false.
bool require_current_statistics(const DataStore& store, Ui& ui);

}  // namespace tarvik
