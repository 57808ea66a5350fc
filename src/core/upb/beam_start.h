#pragma once
// The start of ablation: the first slice from the end of the blank on from
// which ten consecutive slices carry more summed signal than the blank.

#include "core/store/data_store.h"

namespace tarvik {

// Only while Beam_Start is 0 and a blank of two slices or more is marked
// (a one-slice blank has no level to compare with: nothing is searched).
// S(t) sums Counts over the columns 3..Num_Iso, once per call; S is 0 beyond
// the data. The blank level is the sum of S over the blank divided by
// Blank_End - Blank_Start. Sets Beam_Start to the first t from Blank_End to
// Num_Slices - 5 with S(t..t+9) all above it; leaves it 0 when none passes.
void Search_BeamStart(DataStore& store);

}  // namespace tarvik
