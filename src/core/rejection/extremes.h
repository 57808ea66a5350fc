#pragma once
// The two cells the Min/Max and Grubbs tests address in a row: the smallest
// and the largest value of the family, found once when Step 3 opened.

#include "core/rejection/matrix_cells.h"
#include "core/rejection/matrix_values.h"

namespace tarvik {

// Rows whose extremes a test takes: in the count-rate family the rows with a
// spread (every row while no data file is processed, when `all_rows_without_data_file`),
// in the ratio family every row with a ratio above 0 but the internal
// standards in use.
bool extremes_take_part(const MatrixValues& values, int i, bool all_rows_without_data_file);

// fn(i, slice, is_largest) for the smallest and then the largest value of
// every row taking part, where they exist; one slice holding both comes twice.
template <class Fn>
void for_each_extreme(const MatrixValues& values, bool all_rows_without_data_file, Fn fn) {
    for (int i = 1; i <= values.isotopes(); ++i) {
        if (!extremes_take_part(values, i, all_rows_without_data_file)) continue;
        if (const int slice = values.min_slice(i)) fn(i, slice, false);
        if (const int slice = values.max_slice(i)) fn(i, slice, true);
    }
}

// The cell rejected by the test unless rejected by hand; an internal
// standard's cell in the count-rate family rejects its whole slice while a
// data file is processed.
void reject_extreme(const MatrixValues& values, MatrixCells& cells, int i, int slice);
// Every extreme (all rows while no data file is processed) accepted unless
// rejected by hand, whichever test rejected it; an internal standard's slice
// restored whole.
void release_extremes(const MatrixValues& values, MatrixCells& cells);
// The marks of every extreme (all rows while no data file is processed) taken off.
void unmark_extremes(const MatrixValues& values, MatrixCells& cells);

}  // namespace tarvik
