#pragma once
// The data side of marking the intervals with the mouse: the slice of a
// press, a bound moved to it or refused, the counts of both intervals, the
// interval a refinement started from.

#include <string>

#include "core/store/data_store.h"

namespace tarvik {

// The slice whose drawn position lies nearest to x on a plot `width` wide,
// halves rounding up: floor(x / width * N + 0.5), kept within 0..N.
int click_slice(double x, double width, int num_slices);

enum class IntervalBound { SelStart, SelEnd, BlankStart, BlankEnd };

// Moves a bound to a press at x. Refused (false, nothing changed) while the
// other bound of its interval is set and its line lies beyond x: left of it
// for a start, right of it for an end; a press on that line is taken. The
// bound becomes the slice of x, at least 1 (slice 0 holds no data); its
// line keeps x itself.
bool move_bound(DataStore& store, IntervalBound bound, double x, double width);

// Sel_Count and Kept_Count, or Blank_Count, from the bounds, an unset bound
// counting 0: a half-marked interval has a count of 0 or less.
void count_selection(DataStore& store);
void count_blank(DataStore& store);

// The blank interval as "first - last", an unset bound as nothing: " - 40".
std::string blank_interval_text(const DataStore& store);

// A refinement result the user passed over: the signal interval goes back
// to the one the search started from, which is then forgotten.
void restore_refinement_start(DataStore& store);

}  // namespace tarvik
