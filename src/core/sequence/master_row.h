#pragma once
// The results of the file shown in the U-Pb window as a row of the master
// table, and the store of that row by the window's save buttons.

#include <string>

#include "core/base/local_time.h"
#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Field 26: how the ratios were obtained, by setAver, setMean_UP, setTzero,
// setDelay and setPbAver.
std::string average_text(const DataStore& store);

// Field 28: "no", or while the outlier rejection is on the outlier count
// " / " the selected slices, ", rejected by ", the factor in force with a
// leading blank for its sign, and " s.d.".
std::string outlier_rejection_text(const DataStore& store);

// Fills fields 11-13 and 17-19 (the ratio rule; a setAver or setMean_UP
// without a rule leaves them), 14 and 16 (state 3 only, from the row's
// drift factors), 23 (today as "d Mmm. yyyy"), 24-28 and 32-63 of `row`
// from the statistics in the store, rounded half to even. A statistic that
// was not computed leaves its field empty, a signal or spread without a
// kept slice reads "---" in 32-47; an isotope without a column gives 0 in 32-63.
void Fill_Master_Row(DataStore& store, int row, const LocalTime& today);

// A row whose field 11 reads 0 is stored for the first time: it counts as a
// standard done while standards remain, otherwise as a file done.
void count_first_store(DataStore& store, int row);

inline constexpr const char* kRowOfOtherPhase =
    "The results of this file are not saved now: a batch saves its standard files until the drift correction is "
    "accepted, and its sample files after it.";

// The store of cmdSaveAnd: refuses a row of the other phase's kind (with
// kRowOfOtherPhase) and, with the stale-results message, statistics that do
// not belong to the current data and intervals; does nothing for a
// Seq_Index outside the batch. Otherwise counts the row, fills it, sets
// List_Mode 1 and rewrites the master file. Where the writer refuses or
// fails (and says why), the row and the counts stay as the file has them.
// Returns whether the file holds the row.
bool Store_Results_Row(DataStore& store, Ui& ui, const LocalTime& today);

}  // namespace tarvik
