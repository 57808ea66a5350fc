#pragma once
// The gas blank of every data column from the blank interval marked in the
// data: mean, standard deviation and the count of far blank values.

#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Fills Blank_Mean, Blank_SD (exact zeros stored as 0.0001) and
// Noisy_Blank_Count of `blank` from the Counts of `data` over
// Blank_Start..Blank_End. In trace-element mode it does nothing unless the
// blank comes from the data (Blank_From_Data = 1), so the values of a blank
// file are kept. An interval of fewer than two slices (or unset) shows "The
// selected blank interval is too short." and changes nothing. True when the
// blank was computed.
bool Calc_Blank(const DataStore& data, BlankValues& blank, Ui& ui);
// The store's own blank.
inline bool Calc_Blank(DataStore& store, Ui& ui) { return Calc_Blank(store, store, ui); }

// Both blank bounds set, two slices or more apart: a blank Calc_Blank computes.
bool blank_long_enough(const DataStore& store);

}  // namespace tarvik
