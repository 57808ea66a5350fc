#pragma once
// The standard-deviation test of the Step 3 matrix: every value d standard
// deviations from its row's mean (d rounded down to one decimal, as the
// deviation views show it), against the statistics of the whole selection
// computed when Step 3 opened: one pass, no second round.

#include "core/rejection/matrix_cells.h"
#include "core/rejection/matrix_values.h"

namespace tarvik {

// Every value with |d| >= factor rejected by the test, unless rejected by
// hand; one of the first internal standard rejects its whole slice while a
// data file is processed. Cells without a value are left alone.
void sd_reject(const MatrixValues& values, MatrixCells& cells, double factor);
// Every cell not rejected by hand in the rows with a blank value accepted,
// whichever test rejected it; the internal-standard rows green again while a
// data file is processed.
void sd_release(const MatrixValues& values, MatrixCells& cells);
// Bands of |d| where no rejection stands: 2 to 2.999 yellow, 3 to 3.999 red, above magenta.
void sd_mark(const MatrixValues& values, MatrixCells& cells);
// Every mark of every row taken off; the internal-standard rows green again while a data file is processed.
void sd_unmark(const MatrixValues& values, MatrixCells& cells);

}  // namespace tarvik
